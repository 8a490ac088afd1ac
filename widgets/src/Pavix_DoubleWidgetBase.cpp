/*
 * Puts two widgets into one borderless row and keeps one shown and the other hidden. Toggling goes
 * through the setter, which swaps both visibilities, logs the step and then emits the change
 * signal, so a receiver sees the finished state.
 */
#include "Pavix_DoubleWidgetBase.h"

#include <QHBoxLayout>

#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

namespace Pavix {

DoubleWidgetBase::DoubleWidgetBase(QWidget * first, QWidget * second, QWidget * parent) :
	QWidget(parent),
	m_first(first),
	m_second(second)
{
	m_first->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	m_second->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	lay->addWidget(m_first);
	lay->addWidget(m_second);
	m_first->show();
	m_second->hide();
}


void DoubleWidgetBase::toggleWidgets() {
	setFirstVisible(!m_first->isVisibleTo(this));
}


void DoubleWidgetBase::setFirstVisible(bool visible) {
	const char * const FUNC_ID = "[DoubleWidgetBase::setFirstVisible]";
	// Asked relative to this widget, so the answer holds even while the window is not shown yet;
	// an unchanged state neither logs nor emits.
	if (m_first->isVisibleTo(this) == visible)
		return;
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	handler->msg(ZEP::FormatString("Setting first widget %1.\n").arg(visible ? "visible" : "invisible").str(),
				 ZEP::MT_PROGRESS, FUNC_ID, 4);
	m_first->setVisible(visible);
	m_second->setVisible(!visible);
	emit widgetsChanged();
	handler->msg(ZEP::FormatString("Toggling visibility done.\n").str(), ZEP::MT_PROGRESS, FUNC_ID, 4);
}

} // namespace Pavix
