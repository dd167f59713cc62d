#include "ui/dialogtitles.h"

#include "ui/qttitlebar.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QTimer>

namespace verbulon::ui {

namespace {

// The title, centred over the whole width, keeps clear of the three buttons, and of the icon as
// far on the left.
constexpr int buttonsWidth = 3 * (qtTitleBar::buttonSize + qtTitleBar::buttonGap) + qtTitleBar::rightMargin;

void widenToTitle(QDialog &dialog)
{
    const int needed = titleBarWidth(dialog.windowTitle());
    if (dialog.width() >= needed)
        return;
    // A message box sizes itself again from its layout at every change: its buttons' row is
    // what widens it.
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (buttons && dialog.layout()) {
        const QMargins margins = dialog.layout()->contentsMargins();
        buttons->setMinimumWidth(needed - margins.left() - margins.right());
    } else {
        dialog.setMinimumWidth(needed);
    }
}

class TitleWidthKeeper : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event of the program passes here: the cheap test first.
        if (event->type() != QEvent::Show)
            return false;
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
            // After the dialog's own sizing, which a message box does as it shows.
            QTimer::singleShot(0, dialog, [dialog] { widenToTitle(*dialog); });
        return false;
    }
};

} // namespace

int titleBarWidth(const QString &title)
{
    return QFontMetrics(qtTitleBar::titleFont(QGuiApplication::font())).horizontalAdvance(title) + 2 * buttonsWidth;
}

void keepDialogTitlesWhole()
{
    if (qtDrawsTitleBars())
        qApp->installEventFilter(new TitleWidthKeeper(qApp));
}

} // namespace verbulon::ui
