#ifndef EnvironmentScopeH
#define EnvironmentScopeH

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

/*! An environment variable of this process (and of the programs it starts) set for the
	object's lifetime; afterwards it has its earlier value again, or is unset as before. */
class EnvironmentScope {
public:
	EnvironmentScope(const char * name, const QByteArray & value) :
		m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_earlier(qgetenv(name))
	{
		qputenv(name, value);
	}
	~EnvironmentScope() {
		if (m_had)
			qputenv(m_name, m_earlier);
		else
			qunsetenv(m_name);
	}
	EnvironmentScope(const EnvironmentScope &) = delete;
	EnvironmentScope & operator=(const EnvironmentScope &) = delete;

private:
	const char *	m_name;
	bool			m_had;
	QByteArray		m_earlier;
};

} // namespace testsupport

#endif // EnvironmentScopeH
