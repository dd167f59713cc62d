#include "ui/titlebar.h"

#include "ui/eventtap.h"
#include "ui/qttitlebar.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace verbulon::ui {

namespace {

// Measured as Qt's own bar is.
using qtTitleBar::buttonGap;
using qtTitleBar::buttonSize;
using qtTitleBar::rightMargin;
constexpr int barHeight = qtTitleBar::height;
constexpr int iconSize = 22;

const QString clientAreaName = QStringLiteral("clientArea");

// The desktop's colours, not those of the window's theme: the bar is the window's frame.
QColor barText(const QWidget &window)
{
    return QGuiApplication::palette().color(window.isActiveWindow() ? QPalette::Active : QPalette::Disabled,
                                            QPalette::WindowText);
}

enum class Action
{
    Minimise,
    Close,
};

// Drawn as a line (minimise) or a cross (close) in the title's colour. Like a desktop's frame,
// it takes no keyboard focus: the keyboard stays with the window's controls.
class BarButton : public QAbstractButton
{
public:
    BarButton(Action action, QWidget &bar) : QAbstractButton(&bar), m_action(action)
    {
        const QString name = action == Action::Close ? QStringLiteral("Fermer") : QStringLiteral("Réduire");
        setObjectName(action == Action::Close ? QStringLiteral("titleBarClose") : QStringLiteral("titleBarMinimise"));
        setAccessibleName(name);
        setToolTip(name);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        resize(buttonSize, buttonSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink = barText(*window());
        if (underMouse() || isDown()) {
            QColor shade = ink;
            shade.setAlphaF(isDown() ? 0.25f : 0.12f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(QRectF(rect()), 3, 3);
        }
        painter.setPen(QPen(ink, 2));
        const QRectF glyph = QRectF(rect()).adjusted(5, 5, -5, -5);
        if (m_action == Action::Close) {
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        } else {
            painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        }
    }

private:
    Action m_action;
};

// Spans the top of the window, over the client area if it has one, and keeps that below itself.
class TitleBar : public QWidget
{
public:
    TitleBar(QWidget &window, QWidget *client, bool minimisable) : QWidget(&window), m_window(window), m_client(client)
    {
        setObjectName(QStringLiteral("titleBar"));
        setAccessibleName(QStringLiteral("Barre de titre"));
        m_minimise = new BarButton(Action::Minimise, *this);
        m_minimise->setVisible(minimisable);
        m_close = new BarButton(Action::Close, *this);
        connect(m_minimise, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
        connect(m_close, &QAbstractButton::clicked, &window, &QWidget::close);
        new EventTap(&window, [this](const QEvent *event) { follow(event->type()); });
        follow(QEvent::Resize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QGuiApplication::palette().color(QPalette::Window));
        int titleLeft = buttonGap;
        if (const QIcon icon = m_window.windowIcon(); !icon.isNull()) {
            icon.paint(&painter, QRect(buttonGap, (barHeight - iconSize) / 2, iconSize, iconSize));
            titleLeft += iconSize + buttonGap;
        }
        painter.setFont(qtTitleBar::titleFont(painter.font()));
        painter.setPen(barText(m_window));
        // Centred over the whole width, as the desktop's frames do, and cut short of the icon and
        // the buttons.
        const QAbstractButton *leftButton = m_minimise->isVisibleTo(this) ? m_minimise : m_close;
        painter.setClipRect(QRect(titleLeft, 0, leftButton->x() - buttonGap - titleLeft, barHeight));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_window.windowTitle());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_window.windowHandle())
            m_window.windowHandle()->startSystemMove();
    }

    // A window of one size: a double click does not maximise it.
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }

private:
    void follow(QEvent::Type type)
    {
        switch (type) {
        case QEvent::Resize: {
            setGeometry(0, 0, m_window.width(), barHeight);
            const int top = (barHeight - buttonSize) / 2;
            m_close->move(width() - rightMargin - buttonSize, top);
            m_minimise->move(m_close->x() - buttonGap - buttonSize, top);
            if (m_client)
                m_client->setGeometry(0, barHeight, m_window.width(), std::max(m_window.height() - barHeight, 0));
            break;
        }
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            m_minimise->update();
            m_close->update();
            break;
        default:
            break;
        }
    }

    QWidget &m_window;
    QWidget *m_client;
    QAbstractButton *m_minimise;
    QAbstractButton *m_close;
};

} // namespace

bool ownTitleBars()
{
    return qtDrawsTitleBars();
}

void giveOwnTitleBar(QWidget &window)
{
    if (!ownTitleBars())
        return;
    // The buttons the desktop would give the window: a minimise button to a main window, or to
    // any window that asks for one.
    const Qt::WindowFlags flags = window.windowFlags();
    const bool minimisable = flags.testFlag(Qt::WindowMinimizeButtonHint) ||
                             (!flags.testFlag(Qt::CustomizeWindowHint) && window.windowType() == Qt::Window);
    // Qt drops the frameless hint of a window that still asks for a title or a button of its frame.
    constexpr Qt::WindowFlags frameHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    window.setWindowFlags((flags & ~frameHints) | Qt::FramelessWindowHint);
    QWidget *client = nullptr;
    if (window.layout()) {
        window.setContentsMargins(window.contentsMargins() + QMargins(0, barHeight, 0, 0));
    } else {
        client = new QWidget(&window);
        client->setObjectName(clientAreaName);
        // In their stacking order, which moving them one by one keeps.
        const QObjectList children = window.children();
        for (QObject *child : children)
            if (auto *control = qobject_cast<QWidget *>(child); control && control != client && !control->isWindow())
                control->setParent(client);
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(window.size().grownBy(QMargins(0, barHeight, 0, 0)));
    }
    new TitleBar(window, client, minimisable);
}

QWidget &clientArea(QWidget &window)
{
    auto *client = window.findChild<QWidget *>(clientAreaName, Qt::FindDirectChildrenOnly);
    return client ? *client : window;
}

} // namespace verbulon::ui
