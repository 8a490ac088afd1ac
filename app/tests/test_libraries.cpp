// The program's shared libraries share one base library: its process-wide state
// (message handler registry, unit list) is one object, and no library exports a
// data symbol that another one defines as well.
#include "AppGuiTestUtils.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_UnitList.h>

#include <Pavix_DoubleWidgetBase.h>
#include <Pavix_ParameterEdit.h>

#include "common/IntegratorTestModels.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

const char * const OUR_LIBRARIES[] = { "libMorvane.so", "libPavix.so", "libAROGUI.so", "libLumiplot.so" };

/*! Names of the data objects the library file defines with global (strong) binding. */
std::set<std::string> definedDataSymbols(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	std::set<std::string> names;
	if (file.size() < sizeof(Elf64_Ehdr))
		return names;
	Elf64_Ehdr eh;
	std::memcpy(&eh, file.data(), sizeof(eh));
	if (eh.e_shoff == 0 || eh.e_shoff + std::size_t(eh.e_shnum)*sizeof(Elf64_Shdr) > file.size())
		return names;
	std::vector<Elf64_Shdr> sections(eh.e_shnum);
	std::memcpy(sections.data(), file.data() + eh.e_shoff, sections.size()*sizeof(Elf64_Shdr));
	for (const Elf64_Shdr & s : sections) {
		if (s.sh_type != SHT_DYNSYM || s.sh_link >= sections.size())
			continue;
		const Elf64_Shdr & strings = sections[s.sh_link];
		if (s.sh_offset + s.sh_size > file.size() || strings.sh_offset + strings.sh_size > file.size())
			continue;
		for (std::size_t i = 0; i + 1 <= s.sh_size / sizeof(Elf64_Sym); ++i) {
			Elf64_Sym sym;
			std::memcpy(&sym, file.data() + s.sh_offset + i*sizeof(Elf64_Sym), sizeof(sym));
			const int type = ELF64_ST_TYPE(sym.st_info);
			if (sym.st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym.st_info) != STB_GLOBAL ||
				(type != STT_OBJECT && type != STT_TLS) || sym.st_name >= strings.sh_size)
				continue;
			const std::string name(file.data() + strings.sh_offset + sym.st_name);
			// vtables, type infos and their names are constant tables of the C++ ABI
			if (name.compare(0, 3, "_ZT") == 0)
				continue;
			names.insert(name);
		}
	}
	return names;
}

} // namespace


TEST(SharedLibraries, NoDataSymbolIsDefinedTwice) {
	std::map<std::string, std::vector<std::string> > definedIn;
	for (const char * lib : OUR_LIBRARIES) {
		const std::string path = std::string(MV_BINARY_DIR) + "/lib/" + lib;
		const std::set<std::string> names = definedDataSymbols(path);
		EXPECT_FALSE(names.empty()) << path; // every library has some data of its own
		for (const std::string & n : names)
			definedIn[n].push_back(lib);
	}
	for (const auto & d : definedIn)
		EXPECT_EQ(d.second.size(), 1u) << d.first << " is defined in " << d.second.front() << " and " << d.second.back();
}


TEST(SharedLibraries, WidgetLibraryUsesTheOneMessageHandlerRegistry) {
	CapturingMessageHandler handler; // installed through the registry libMorvane exports
	Pavix::DoubleWidgetBase w(new QLabel, new QLabel); // takes the labels as children
	w.setFirstVisible(false); // libPavix asks the registry for the current handler
	EXPECT_EQ(handler.count("Setting first widget invisible."), 1);
	EXPECT_EQ(ZEP::MessageHandlerRegistry::instance().messageHandler(), &handler);
}


TEST(SharedLibraries, WidgetLibraryUsesTheOneUnitList) {
	ZEP::UnitList & units = ZEP::UnitList::instance();
	ASSERT_TRUE(units.read("undefined;m * 2 halfmetre;", true));
	QComboBox combo;
	Pavix::ParameterEdit::populateUnitCombo(&combo, ZEP::Unit("m"));
	const int count = combo.count();
	const QString second = count > 1 ? combo.itemText(1) : QString();
	ASSERT_TRUE(units.read_default());
	EXPECT_EQ(count, 2);
	EXPECT_EQ(second, QString("halfmetre"));
}
