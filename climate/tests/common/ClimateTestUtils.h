#ifndef ClimateTestUtilsH
#define ClimateTestUtilsH

#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>

namespace climate_test {

/*! A fresh temporary directory, removed with everything inside on destruction. */
class TempDir {
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir &) = delete;
	TempDir & operator=(const TempDir &) = delete;
	/*! Path of a file inside the directory. */
	std::string file(const std::string & name) const { return m_dir + "/" + name; }
	const std::string & dir() const { return m_dir; }
private:
	std::string m_dir;
};

void writeFile(const std::string & path, const std::string & content);
std::string readFile(const std::string & path);
std::vector<std::string> readLines(const std::string & path);

/*! Messages of the exception, oldest first. */
std::vector<std::string> messageTexts(const ZEP::Exception & ex);

/*! Collects the messages sent while it is installed. */
class MessageRecorder : public ZEP::MessageHandler {
public:
	MessageRecorder();
	~MessageRecorder() override;
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override;
	/*! Number of recorded messages of that type containing the text. */
	unsigned int count(ZEP::msg_type_t type, const std::string & text) const;

	std::vector<std::string>	m_messages;
	std::vector<int>			m_types;
	std::vector<std::string>	m_ids;
};

} // namespace climate_test

/*! Runs the statement, expects a ZEP::Exception and stores it in ex. */
#define CLIMATE_EXPECT_EXCEPTION(statement, ex) \
	do { \
		bool thrown_ = false; \
		try { statement; } \
		catch (ZEP::Exception & e_) { ex = e_; thrown_ = true; } \
		EXPECT_TRUE(thrown_) << "no exception from: " #statement; \
	} while (false)

#endif // ClimateTestUtilsH
