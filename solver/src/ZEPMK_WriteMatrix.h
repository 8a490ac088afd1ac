#ifndef ZEPMK_WriteMatrixH
#define ZEPMK_WriteMatrixH

#include <ostream>

namespace ZEP {

namespace detail {

inline void writeLabel(std::ostream & out, const char * label) {
	// a null text sets the bad state, as inserting one would
	if (label == nullptr)
		out.setstate(std::ios_base::badbit);
	else
		out << label;
}

inline void writeNumber(std::ostream & out, double v, unsigned int w) {
	out.width(w);
	out.setf(std::ios_base::right, std::ios_base::adjustfield);
	out << v;
}

} // namespace detail

/*! Writes a dense or band matrix (and optionally the vector b beside it) as text:
	in script form (">format(...)" and ">A:=[ ...];") or as a table.
	The matrix type needs m_n and value(i, j). Field width is width-1, or 10 for 0.
*/
template <typename MatrixT>
void write_matrix(std::ostream & out, const MatrixT & mat, const double * b, bool scriptForm, unsigned int width,
				  const char * matrixLabel, const char * vectorLabel)
{
	const unsigned int w = (width != 0) ? width - 1 : 10;
	const unsigned int n = mat.m_n;
	if (scriptForm) {
		out << ">format(" << w << ",0);" << std::endl;
		out << ">";
		detail::writeLabel(out, matrixLabel);
		out << ":=[ ";
		for (unsigned int i = 0; i < n; ++i) {
			if (i != 0)
				out << ";";
			for (unsigned int j = 0; j < n; ++j) {
				if (j != 0)
					out << ",";
				detail::writeNumber(out, mat.value(i, j), w);
			}
		}
		out << "];\n";
		if (b != nullptr) {
			out << ">";
			detail::writeLabel(out, vectorLabel);
			out << ":=[";
			for (unsigned int i = 0; i < n; ++i) {
				if (i != 0)
					out << "; ";
				detail::writeNumber(out, b[i], w);
			}
			out << "];\n";
		}
		out.flush();
	}
	else {
		for (unsigned int i = 0; i < n; ++i) {
			out << "[ ";
			for (unsigned int j = 0; j < n; ++j) {
				detail::writeNumber(out, mat.value(i, j), w);
				out << " ";
			}
			out << " ]";
			if (b != nullptr) {
				out << "  [ ";
				detail::writeNumber(out, b[i], w);
				out << " ]";
			}
			out << std::endl;
		}
	}
}

} // namespace ZEP

#endif // ZEPMK_WriteMatrixH
