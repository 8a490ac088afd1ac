#ifndef Pavix_CellSizeFormaterH
#define Pavix_CellSizeFormaterH

namespace Pavix {

/*! Size rule of one table column or row. */
struct CellSizeFormater {
	enum FormatType {
		/*! Content size plus an equal share of the spare table size. */
		TableWidth	= 0,
		/*! Content size. */
		AutoMinimum	= 1,
		/*! fixedSize. */
		Fixed		= 2,
		/*! Treated like TableWidth. */
		Unknown		= 3
	};

	CellSizeFormater() = default;
	CellSizeFormater(double size_, double fixedSize_, FormatType type_) :
		size(size_), fixedSize(fixedSize_), type(type_)
	{}

	/*! Computed size in device units, written by the layout. */
	double		size = 0;
	/*! Size used by the Fixed format. */
	double		fixedSize = 0;
	FormatType	type = TableWidth;
};

} // namespace Pavix

#endif // Pavix_CellSizeFormaterH
