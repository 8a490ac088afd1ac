#ifndef Pavix_PainterSaverH
#define Pavix_PainterSaverH

#include <QPainter>

namespace Pavix {

/*! Saves a painter's state and restores it when the guard ends; must not outlive the painter. */
class PainterSaver {
public:
	explicit PainterSaver(QPainter * painter) : m_painter(painter) { m_painter->save(); }
	~PainterSaver() { m_painter->restore(); }

	PainterSaver(const PainterSaver &) = delete;
	PainterSaver & operator=(const PainterSaver &) = delete;

private:
	QPainter * m_painter;
};

} // namespace Pavix

#endif // Pavix_PainterSaverH
