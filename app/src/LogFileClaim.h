#ifndef LogFileClaimH
#define LogFileClaimH

#include <QString>

/*! A running program's claim on the log file that every program of one HOME writes, held
	for the program's life (a killed program's claim ends with it). The first program may
	start the log afresh; one started while another runs appends to it, so that neither cuts
	what the other writes. The claim is a shared lock on the file itself; the first program
	holds it exclusively until it has opened the log. It holds for the programs of this machine. */
class LogFileClaim {
public:
	/*! Claims fileName, creating it when missing. */
	explicit LogFileClaim(const QString & fileName);
	~LogFileClaim();

	LogFileClaim(const LogFileClaim &) = delete;
	LogFileClaim & operator=(const LogFileClaim &) = delete;

	/*! True when no other program had claimed the file: the log may start afresh, and
		until share() no other claim is made. False also when the file could not be opened
		or locked, which is the safe answer. */
	bool alone() const { return m_alone; }
	/*! The log is open: from now on other programs may claim it too (they wait up to two
		seconds for this). */
	void share();

private:
	int		m_fd = -1;
	bool	m_alone = false;
	bool	m_exclusive = false;
};

#endif // LogFileClaimH
