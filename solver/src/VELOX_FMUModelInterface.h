#ifndef VELOX_FMUModelInterfaceH
#define VELOX_FMUModelInterfaceH

namespace VELOX {

/*! Variable access for an FMU host; value references are the FMI variables'
	integer references. Only completedIntegratorStep must be implemented. */
class FMUModelInterface {
public:
	virtual ~FMUModelInterface();

	virtual void setReal(int varID, double value);
	virtual void setInteger(int varID, int value);
	virtual void setString(int varID, const char * value);
	virtual void setBoolean(int varID, bool value);

	/*! The get functions leave the value unchanged by default. */
	virtual void getReal(int varID, double & value);
	virtual void getInteger(int varID, int & value);
	/*! Sets the pointer to an empty text by default. */
	virtual void getString(int varID, const char * & value);
	virtual void getBoolean(int varID, bool & value);

	virtual void startCommunicationInterval(double t, bool noSetFMUStatePriorToCurrentPoint);
	virtual void completeCommunicationInterval();

	virtual void completedIntegratorStep(double t, const double * y) = 0;
};

} // namespace VELOX

#endif // VELOX_FMUModelInterfaceH
