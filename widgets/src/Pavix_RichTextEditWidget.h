#ifndef Pavix_RichTextEditWidgetH
#define Pavix_RichTextEditWidgetH

#include <QString>
#include <QWidget>

class QAction;
class QColor;
class QComboBox;
class QFont;
class QFontComboBox;
class QTextCharFormat;
class QToolBar;

namespace Pavix {

class SignalingTextEdit;

/*! Small rich-text editor: a text edit with tool bars for edit actions, character
	formats and alignment, list style, font family and size. Callers set the HTML of
	m_textEdit directly and read the result with htmlText(). The actions' shortcuts act
	while the text edit has the focus and take precedence there over the window's.
*/
class RichTextEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit RichTextEditWidget(QWidget * parent = nullptr);

	/*! Editor content as an HTML fragment: the body's content without head and body element. */
	QString htmlText() const;

	/*! New tool bar with that title, stacked above the editor in creation order. */
	QToolBar * addToolBar(QString title);

	SignalingTextEdit	*m_textEdit;

signals:
	void editingFinished();

public slots:
	void undo();
	void redo();
	void cut();
	void copy();
	void paste();

private slots:
	void textBold();
	void textUnderline();
	void textItalic();
	void textFamily(const QString & f);
	void textSize(const QString & p);
	void textStyle(int styleIndex);
	void textColor();
	void textAlign(QAction * a);
	void currentCharFormatChanged(const QTextCharFormat & format);
	void cursorPositionChanged();
	void clipboardDataChanged();

private:
	void setupEditActions();
	void setupTextActions();
	void mergeFormatOnWordOrSelection(const QTextCharFormat & format);
	void fontChanged(const QFont & f);
	void colorChanged(const QColor & c);
	void alignmentChanged(Qt::Alignment a);

	QAction			*m_actionTextBold = nullptr;
	QAction			*m_actionTextUnderline = nullptr;
	QAction			*m_actionTextItalic = nullptr;
	QAction			*m_actionTextColor = nullptr;
	QAction			*m_actionAlignLeft = nullptr;
	QAction			*m_actionAlignCenter = nullptr;
	QAction			*m_actionAlignRight = nullptr;
	QAction			*m_actionAlignJustify = nullptr;
	QAction			*m_actionUndo = nullptr;
	QAction			*m_actionRedo = nullptr;
	QAction			*m_actionCut = nullptr;
	QAction			*m_actionCopy = nullptr;
	QAction			*m_actionPaste = nullptr;
	QComboBox		*m_comboStyle = nullptr;
	QFontComboBox	*m_comboFont = nullptr;
	QComboBox		*m_comboSize = nullptr;
};

} // namespace Pavix

#endif // Pavix_RichTextEditWidgetH
