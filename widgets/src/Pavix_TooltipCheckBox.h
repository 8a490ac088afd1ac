#ifndef Pavix_TooltipCheckBoxH
#define Pavix_TooltipCheckBoxH

#include <QCheckBox>

#include "Pavix_TooltipButtonBase.h"

namespace Pavix {

extern template class TooltipButtonBase<QCheckBox, QStyle::SE_CheckBoxContents>;

/*! A QCheckBox with an information icon behind its caption and a rich-text help bubble on hover. */
class TooltipCheckBox : public TooltipButtonBase<QCheckBox, QStyle::SE_CheckBoxContents> {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipCheckBox(QWidget * parent = nullptr);
	TooltipCheckBox(const QString & text, QWidget * parent = nullptr);
};

} // namespace Pavix

#endif // Pavix_TooltipCheckBoxH
