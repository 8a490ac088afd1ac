#ifndef Pavix_TooltipRadioButtonH
#define Pavix_TooltipRadioButtonH

#include <QRadioButton>

#include "Pavix_TooltipButtonBase.h"

namespace Pavix {

extern template class TooltipButtonBase<QRadioButton, QStyle::SE_RadioButtonContents>;

/*! A QRadioButton with an information icon behind its caption and a rich-text help bubble on hover. */
class TooltipRadioButton : public TooltipButtonBase<QRadioButton, QStyle::SE_RadioButtonContents> {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipRadioButton(QWidget * parent = nullptr);
	TooltipRadioButton(const QString & text, QWidget * parent = nullptr);
};

} // namespace Pavix

#endif // Pavix_TooltipRadioButtonH
