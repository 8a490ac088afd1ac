#ifndef VELOX_ModelInterfaceADIH
#define VELOX_ModelInterfaceADIH

#include "VELOX_ModelInterface.h"

namespace VELOX {

/*! Model extension for alternating-direction splitting: a grid of elements with
	nEquationsPerElement() equations each, coupled along two directions.
	Element e owns the states e*m .. e*m + m - 1. Solvers detect it by dynamic_cast.
*/
class ModelInterfaceADI : public ModelInterface {
public:
	/*! Selects what the following ydot() calls evaluate: 0 the first direction's
		part, 1 the second direction's part, 3 the complete model. */
	virtual void setDirection(int direction) = 0;
	/*! The direction last selected. */
	virtual int direction() const = 0;
	/*! The nElements() element indices in the order of the first direction. */
	virtual const unsigned int * elementOrderX() const = 0;
	/*! The same for the second direction. */
	virtual const unsigned int * elementOrderY() const = 0;
	/*! Number of elements (block rows). */
	virtual int nElements() const = 0;
	/*! Equations per element (block size). */
	virtual int nEquationsPerElement() const = 0;
};

} // namespace VELOX

#endif // VELOX_ModelInterfaceADIH
