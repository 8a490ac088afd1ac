// XML documents: the safe parse, the library's parser right before an inaccessible
// page (so that any read past our padding faults), and the element helpers on every
// element of the tree.
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <ZEP_Exception.h>
#include <ZEP_TinyXMLUtils.h>

#include "FuzzCommon.h"

namespace {

// Copies the text and its zero padding so that the last padding byte touches a page without access
// rights. A read even one byte further then faults at once instead of silently hitting other
// memory.
void parseBeforeGuardPage(const std::string & text, TiXmlEncoding encoding) {
	const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
	const std::size_t n = text.size() + ZEP::XML_PARSE_PADDING;
	// Rounds n up to whole pages and adds one for the guard. With 4096-byte pages and n = 5000
	// that is 2 + 1 = 3 pages, and the text starts at offset 8192 - 5000 = 3192.
	const std::size_t pages = (n + page - 1) / page + 1;
	void * mem = mmap(nullptr, pages*page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	// Without memory the input is skipped, not reported as a finding.
	if (mem == MAP_FAILED)
		return;
	char * guard = static_cast<char *>(mem) + (pages - 1)*page;
	mprotect(guard, page, PROT_NONE);
	char * start = guard - n;
	std::memcpy(start, text.data(), text.size());
	std::memset(start + text.size(), 0, ZEP::XML_PARSE_PADDING);
	TiXmlDocument doc;
	doc.Parse(start, nullptr, encoding);
	// The length covers the guard page too, so nothing stays mapped after the call.
	munmap(mem, pages*page);
}

/*! Runs one element reader: its own errors are expected, anything else is a finding. */
template <typename F>
void attempt(F f) {
	try {
		f();
	}
	catch (std::runtime_error &) {}
	catch (ZEP::Exception &) {}
}

// Walks the tree depth first and offers each visited element to all the readers, whatever its tag.
// The depth limit bounds the recursion on deeply nested input, and the null check covers a
// document without a root.
void readElements(const TiXmlElement * e, int depth) {
	if (e == nullptr || depth > 64)
		return;
	std::string name, unit, interpolation, xUnit, yUnit, tsv, hint, attrib, text, format, date;
	double value = 0, x = 0, y = 0, z = 0;
	std::vector<double> values, xs, ys;
	std::vector<unsigned int> uvalues;
	std::vector<int> ivalues;
	// Sized to 3 x 3 before the rotation matrix reader gets it.
	std::vector< std::vector<double> > matrix(3, std::vector<double>(3, 0.0));
	unsigned int id = 0;
	int iid = 0;
	// Each reader has its own attempt(), so an error in one doesn't keep the next from running.
	// The flag follows the parity of the depth, so nested elements exercise both settings.
	attempt([&] { ZEP::readZEPParameterElement(e, name, unit, value, depth % 2 == 0); });
	attempt([&] { ZEP::readZEPUnitVectorElement(e, name, unit, values, depth % 2 == 0); });
	attempt([&] { ZEP::readZEPDateElement(e, name, format, date, depth % 2 == 0); });
	attempt([&] { ZEP::readZEPLinearSplineParameterElement(e, name, interpolation, xUnit, xs, yUnit, ys, tsv); });
	attempt([&] { ZEP::readZEPPoint3DElement(e, id, hint, x, y, z); });
	attempt([&] { ZEP::readZEPVectorElement(e, values); });
	attempt([&] { ZEP::readZEPVectorElement(e, uvalues); });
	attempt([&] { ZEP::readZEPVectorElement(e, ivalues); });
	attempt([&] { ZEP::readZEPRotationMatrixElement(e, iid, matrix); });
	attempt([&] { ZEP::readSingleAttributeElement(e, "name", attrib, text, true); });
	for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
		readElements(c, depth + 1);
}

} // namespace


// There is no selector byte here: the whole input is the document, and an empty one is parsed too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	const std::string text(reinterpret_cast<const char *>(data), size);
	for (TiXmlEncoding enc : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8})
		parseBeforeGuardPage(text, enc);
	TiXmlDocument doc;
	if (ZEP::parseXmlDocument(doc, text))
		readElements(doc.RootElement(), 0);
	// the file loader: line ends, size checks, the same parse
	const std::string path = fuzz::writeFile("doc.xml", data, size);
	TiXmlDocument loaded;
	std::string err;
	// The result is ignored because failing to load is a normal outcome. The file is truncated and
	// rewritten on each run, so no old content remains.
	ZEP::loadXmlDocument(loaded, path, &err);
	return 0;
}
