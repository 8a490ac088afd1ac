#ifndef ZEP_RectH
#define ZEP_RectH

#include <ostream>

namespace ZEP {

/*! A rectangle of four coordinates. */
template <typename T>
class rectangle {
public:
	rectangle() = default;
	rectangle(T left, T top, T right, T bottom) :
		m_left(left), m_top(top), m_right(right), m_bottom(bottom)
	{}

	/*! Assigns left, top, right and bottom. */
	virtual void set(T left, T top, T right, T bottom) {
		m_left = left;
		m_top = top;
		m_right = right;
		m_bottom = bottom;
	}

	/*! Writes the four values separated by single blanks, without line end. */
	virtual std::ostream & output(std::ostream & out) const {
		return out << m_left << ' ' << m_top << ' ' << m_right << ' ' << m_bottom;
	}

	T m_left	= T();
	T m_top		= T();
	T m_right	= T();
	T m_bottom	= T();
};

extern template class rectangle<int>;
extern template class rectangle<unsigned int>;

} // namespace ZEP

#endif // ZEP_RectH
