/*
 * Moves strings, number vectors and text lines between memory and streams or raw memory blocks.
 * Binary data starts with a 32-bit count in the machine's own byte order. The stream readers hold
 * that count against the caller's maximum and, where the stream can seek, against the bytes left;
 * then they read in bounded steps and throw when data is short. The memory block functions work on
 * a cursor that each successful call moves past its data, so vectors must be read in the order and
 * with the element types in which they were written.
 */
#include "ZEP_InputOutput.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "ZEP_FormatString.h"
#include "ZEP_NotificationHandler.h"

namespace ZEP {

namespace {

const char * const READ_ERROR = "Error reading from input stream!";

// Bytes left between the read position and the end of a seekable stream; -1 when unknown.
// The stream's state and position are left as they were.
int64_t remainingBytes(std::istream & in) {
	// A stream that has already failed is left alone, since the clear() below would wipe out its
	// error state.
	if (!in.good())
		return -1;
	std::streampos pos = in.tellg();
	if (pos == std::streampos(-1))
		return -1;
	in.seekg(0, std::ios_base::end);
	std::streampos end = in.tellg();
	// Seeking may have set error flags, and seekg() does nothing on a failed stream, so they are
	// cleared before going back.
	in.clear();
	in.seekg(pos);
	if (end == std::streampos(-1) || !in)
		return -1;
	return static_cast<int64_t>(end - pos);
}

// Reads exactly n bytes into the text, growing it in steps so that a corrupt length
// never causes a large allocation ahead of the data.
bool readBytes(std::istream & in, std::string & str, std::size_t n) {
	const std::size_t CHUNK = 65536;
	str.clear();
	while (str.size() < n) {
		std::size_t oldSize = str.size();
		std::size_t step = std::min(CHUNK, n - oldSize);
		str.resize(oldSize + step);
		in.read(&str[oldSize], static_cast<std::streamsize>(step));
		if (in.gcount() != static_cast<std::streamsize>(step)) {
			str.resize(oldSize + static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
			return false;
		}
	}
	return true;
}

bool readUInt32(std::istream & in, uint32_t & val) {
	val = 0;
	in.read(reinterpret_cast<char *>(&val), sizeof(uint32_t));
	return !in.fail() && in.gcount() == static_cast<std::streamsize>(sizeof(uint32_t));
}

} // namespace


// An empty text is still written as a count of 0, so that the reader finds a count for every text.
void write_string_binary(std::ostream & out, const std::string & str) {
	uint32_t n = static_cast<uint32_t>(str.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(uint32_t));
	if (n > 0)
		out.write(str.data(), n);
}


void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary]";
	uint32_t n = 0;
	if (!readUInt32(in, n)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	// This check comes before any allocation or seeking, and str keeps its earlier content when it
	// throws.
	if (n > maxLength)
		throw Exception("String length exceeds given maximum!", FUNC_ID);
	if (n == 0) {
		str.clear();
		return;
	}
	int64_t left = remainingBytes(in);
	// A negative value means that the length is unknown, as for a pipe; then the stepwise reading
	// finds a short stream.
	if (left >= 0 && left < static_cast<int64_t>(n)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	if (!readBytes(in, str, n)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
}


// The count includes the 0 byte: "abc" is written as count 4 followed by 4 bytes, and an empty
// text as count 1 and a single 0 byte.
void write_string_binary_with_termination_character(std::ostream & out, const std::string & str) {
	uint32_t n = static_cast<uint32_t>(str.size() + 1);
	out.write(reinterpret_cast<const char *>(&n), sizeof(uint32_t));
	out.write(str.c_str(), n); // includes the terminating 0
}


// Here maxLength limits the count with its termination byte, so a text of 10 characters needs a
// maxLength of at least 11.
void read_string_binary_with_termination_character(std::istream & in, std::string & str, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary_with_termination_character]";
	uint32_t n = 0;
	if (!readUInt32(in, n)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	if (n > maxLength)
		throw Exception("String length exceeds given maximum!", FUNC_ID);
	// Even an empty text has count 1. Refusing 0 also keeps n - 1 below from wrapping round to a
	// huge length.
	if (n == 0)
		throw Exception("Invalid string length, must be > 0!", FUNC_ID);
	int64_t left = remainingBytes(in);
	if (left >= 0 && left < static_cast<int64_t>(n)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	// The last byte is read apart from the text, so str never holds the termination character.
	if (!readBytes(in, str, n - 1)) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	// Starts as non-zero so that only a byte really read can pass as the terminator.
	char term = 1;
	in.read(&term, 1);
	if (in.gcount() != 1) {
		str.clear();
		throw Exception(READ_ERROR, FUNC_ID);
	}
	if (term != 0)
		throw Exception("Invalid string format, missing termination character!", FUNC_ID);
}


template <>
void read_vector_binary<double>(std::istream & in, std::vector<double> & vec, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_vector_binary]";
	uint32_t n = 0;
	if (!readUInt32(in, n) || in.bad())
		throw Exception(READ_ERROR, FUNC_ID);
	if (n > maxLength)
		throw Exception("Vector length exceeds given maximum!", FUNC_ID);
	// a count that the stream cannot hold is a corrupt or truncated file
	int64_t left = remainingBytes(in);
	// The product is formed in 64 bits, because a 32-bit count times 8 bytes can pass the 32-bit
	// range.
	if (left >= 0 && static_cast<uint64_t>(left) < static_cast<uint64_t>(n)*sizeof(double))
		throw Exception(READ_ERROR, FUNC_ID);
	// Counted in values, not bytes: 10000 values are read as 8192 and then 1808. Memory thus grows
	// with the data that really arrives, also when the stream's length is unknown.
	const std::size_t CHUNK = 8192;
	vec.clear();
	std::size_t done = 0;
	while (done < n) {
		std::size_t step = std::min<std::size_t>(CHUNK, n - done);
		vec.resize(done + step);
		in.read(reinterpret_cast<char *>(&vec[done]), static_cast<std::streamsize>(step*sizeof(double)));
		if (in.gcount() != static_cast<std::streamsize>(step*sizeof(double))) {
			// Drops the incomplete step; the complete steps before it stay in vec when the
			// exception leaves.
			vec.resize(done);
			throw Exception(READ_ERROR, FUNC_ID);
		}
		done += step;
	}
}


// *** Memory blocks ***

namespace {

// The caller provides the room: 4 bytes for the count plus n*sizeof(T), so 3 doubles take 28
// bytes. Values are copied with memcpy because after the 4-byte count they may not be aligned for
// T.
template <typename T>
void serializeVec(void *& dataPtr, const std::vector<T> & vec) {
	uint32_t n = static_cast<uint32_t>(vec.size());
	unsigned char * p = static_cast<unsigned char *>(dataPtr);
	std::memcpy(p, &n, sizeof(uint32_t));
	p += sizeof(uint32_t);
	if (n > 0) {
		std::memcpy(p, vec.data(), n*sizeof(T));
		p += n*sizeof(T);
	}
	dataPtr = p;
}

template <typename T>
void deserializeVec(void *& dataPtr, std::vector<T> & vec, const char * funcId) {
	uint32_t n = 0;
	unsigned char * p = static_cast<unsigned char *>(dataPtr);
	std::memcpy(&n, p, sizeof(uint32_t));
	// Checked before anything is changed: on a mismatch both the cursor and the vector stay as
	// they were.
	if (n != vec.size())
		throw Exception(FormatString("Invalid vector size %1, expected %2.").arg((unsigned long)n).arg((unsigned long)vec.size()), funcId);
	p += sizeof(uint32_t);
	if (n > 0) {
		std::memcpy(vec.data(), p, n*sizeof(T));
		p += n*sizeof(T);
	}
	dataPtr = p;
}

// Unlike deserializeVec() this takes its size from the block, so the cursor must stand at a count
// written by serializeVec() for the same element type. The vector's earlier content is replaced.
template <typename T>
void recreateVec(void *& dataPtr, std::vector<T> & vec) {
	uint32_t n = 0;
	unsigned char * p = static_cast<unsigned char *>(dataPtr);
	std::memcpy(&n, p, sizeof(uint32_t));
	p += sizeof(uint32_t);
	vec.resize(n);
	if (n > 0) {
		std::memcpy(vec.data(), p, n*sizeof(T));
		p += n*sizeof(T);
	}
	dataPtr = p;
}

} // namespace

void serialize_vector(void *& dataPtr, const std::vector<double> & vec) { serializeVec(dataPtr, vec); }
void serialize_vector(void *& dataPtr, const std::vector<unsigned int> & vec) { serializeVec(dataPtr, vec); }
// The size of long differs between platforms (4 or 8 bytes), so such a block can be read only
// where long has the same size.
void serialize_vector(void *& dataPtr, const std::vector<long> & vec) { serializeVec(dataPtr, vec); }

void deserialize_vector(void *& dataPtr, std::vector<double> & vec) {
	deserializeVec(dataPtr, vec, "ZEP::deserializeVector(double)");
}
void deserialize_vector(void *& dataPtr, std::vector<unsigned int> & vec) {
	deserializeVec(dataPtr, vec, "ZEP::deserializeVector(unsigned int)");
}
void deserialize_vector(void *& dataPtr, std::vector<long> & vec) {
	deserializeVec(dataPtr, vec, "ZEP::deserializeVector(long)");
}

void recreate_vector(void *& dataPtr, std::vector<double> & vec) { recreateVec(dataPtr, vec); }
void recreate_vector(void *& dataPtr, std::vector<unsigned int> & vec) { recreateVec(dataPtr, vec); }
void recreate_vector(void *& dataPtr, std::vector<long> & vec) { recreateVec(dataPtr, vec); }


// *** Line readers ***

namespace {

// Reads whole blocks and cuts them at line feeds; a line that crosses a block border is put
// together through carried. The stream must be able to seek, since its length is needed beforehand
// and the position is set back after a stop marker. Lines are appended to what the container
// already holds.
template <typename Container>
void readStringLines(std::istream & in, const std::vector<std::string> & stopMarkers,
					 Container & lines, NotificationHandler * notify, const char * funcId)
{
	const uint32_t BLOCK_SIZE = 262144;
	const char * const ERR = "Couldn't read string something is wrong.";
	std::streampos startPos = in.tellg();
	if (startPos == std::streampos(-1))
		throw Exception(ERR, funcId);
	in.seekg(0, std::ios_base::end);
	std::streampos endPos = in.tellg();
	in.seekg(startPos);
	if (endPos == std::streampos(-1) || !in)
		throw Exception(ERR, funcId);
	uint32_t start = static_cast<uint32_t>(startPos);
	uint32_t end = static_cast<uint32_t>(endPos);
	// Used only for the progress fraction: with reading from position 0 to 600000 there are 3
	// blocks, reported as 1/3, 2/3 and 1.
	uint32_t blockCount = end / BLOCK_SIZE + 1;
	if (end <= start)
		return;
	uint32_t remaining = end - start;

	std::vector<char> buf(BLOCK_SIZE);
	std::string carried;
	for (uint32_t k = 0; remaining > 0; ++k) {
		// Asking only for bytes known to exist means that reading up to the end is no failure, so
		// a failed read is a real error.
		uint32_t n = std::min(remaining, BLOCK_SIZE);
		in.read(buf.data(), n);
		if (in.fail() || in.bad())
			throw Exception(ERR, funcId);
		uint32_t p = 0;
		for (uint32_t i = 0; i < n; ++i) {
			if (buf[i] != '\n')
				continue;
			uint32_t e = i;
			// The tests on i keep the look back inside the buffer and inside the current line.
			if (i > 0 && i - 1 >= p && buf[i - 1] == '\r')
				e = i - 1;
			const void * nul = std::memchr(buf.data() + p, 0, e - p);
			if (nul != nullptr)
				e = static_cast<uint32_t>(static_cast<const char *>(nul) - buf.data());
			std::string line;
			if (!carried.empty()) {
				// The swap takes over the part from earlier blocks and leaves carried empty for
				// the next line in one step.
				line.swap(carried);
				line.append(buf.data() + p, e - p);
			}
			else {
				line.assign(buf.data() + p, e - p);
			}
			bool stop = false;
			for (const std::string & m : stopMarkers) {
				// Compares only the beginning of the line: marker "END" matches "END OF DATA". An
				// empty marker matches every line and so stops after the first.
				if (line.compare(0, m.size(), m) == 0) {
					stop = true;
					break;
				}
			}
			lines.push_back(line);
			if (stop) {
				in.clear();
				// The whole block has been read already, so the stream goes back to just behind
				// the stop line and the caller can read on from there. With start 100, k 1 and i 9
				// that is 100 + 262144 + 10 = 262254.
				in.seekg(static_cast<std::streamoff>(start) + static_cast<std::streamoff>(k)*BLOCK_SIZE + i + 1);
				return;
			}
			p = i + 1;
		}
		// The unfinished rest of the block, possibly empty, waits for its line feed in a later
		// block. A line longer than a block gathers here over several rounds.
		carried.append(buf.data() + p, n - p);
		if (notify != nullptr)
			notify->notify(double(k + 1)/blockCount);
		remaining -= n;
	}
}

} // namespace


void read_string_list_binary(std::istream & in, const std::vector<std::string> & stopMarkers,
							 std::list<std::string> & lines, NotificationHandler * notify)
{
	readStringLines(in, stopMarkers, lines, notify, "[read_string_list_binary]");
}


void read_string_vector_binary(std::istream & in, const std::vector<std::string> & stopMarkers,
							   std::vector<std::string> & lines, NotificationHandler * notify)
{
	readStringLines(in, stopMarkers, lines, notify, "[read_string_vector_binary]");
}


// *** Text output ***

std::ostream & write_vector(std::ostream & out, unsigned int n, const double * v, unsigned int width) {
	for (unsigned int i = 0; i < n; ++i) {
		// The stream resets its width after each output, so it is set anew for every value; the
		// alignment flag stays set after the call.
		out.width(width);
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		out << v[i];
	}
	out << std::endl;
	return out;
}


std::ostream & write_vector(std::ostream & out, const char * caption, unsigned int n, const double * v, unsigned int width) {
	out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out << caption << '\t';
	out.setf(std::ios_base::right, std::ios_base::adjustfield);
	for (unsigned int i = 0; i < n; ++i) {
		out.width(width);
		out << v[i];
	}
	out << std::endl;
	return out;
}


// Sets no width of its own and adds no line feed, so the caller can append more to the same line.
std::ostream & write_vector(std::ostream & out, const std::string & caption, const std::vector<double> & vec) {
	out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out << caption << '\t';
	for (double d : vec)
		out << d << '\t';
	return out;
}


std::ostream & dump_vector(std::ostream & out, const char * caption, unsigned int n, const double * v, unsigned int width) {
	out << caption << ":" << std::endl;
	for (unsigned int i = 0; i < n; ++i) {
		out << "[ ";
		out.width(width);
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		out << v[i] << " ]" << std::endl;
	}
	return out;
}


// The result is reported by the return value, not by an exception. vec is emptied first and keeps
// the numbers read so far even when the result is false.
bool read_vector(const std::string & str, std::vector<double> & vec, std::string * errmsg) {
	vec.clear();
	std::istringstream in(str);
	// Keeps "." as the decimal point whatever the global locale is.
	in.imbue(std::locale::classic());
	double d;
	while (in >> d)
		vec.push_back(d);
	// The loop ends at the first failed extraction, and the end flag tells why: "1 2 3" runs to
	// the end and succeeds, "5" does too but is too short, and "1 2 x" stops at the x as invalid
	// data.
	if (in.eof()) {
		if (vec.size() >= 2)
			return true;
		if (errmsg != nullptr)
			*errmsg = FormatString("Couldn't read a vector from string '%1'.").arg(str).str();
		return false;
	}
	if (errmsg != nullptr)
		*errmsg = FormatString("Couldn't read a vector from string '%1': string contains invalid data.").arg(str).str();
	return false;
}

} // namespace ZEP
