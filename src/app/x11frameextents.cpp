/*
 * Asks the X server two things about the frame around a Qt window: the margins the window manager
 * states for it, and whether the frame window is 32 bits deep. Both questions start from
 * x11Connection and end with no value or false when there is no connection. Each request waits for
 * its reply, which Owned frees, and atoms come from the map kept in atomNamed.
 */
#include "app/x11frameextents.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace verbulon {

namespace {

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Freed
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, Freed>;

// The frame is read at each move and resize of the window: an atom, which stands for the run once
// the server has it, is asked for once.
xcb_atom_t atomNamed(xcb_connection_t *connection, const QByteArray &name)
{
    // Keyed by the name alone, so the map holds for one X server per run.
    static QHash<QByteArray, xcb_atom_t> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    // The 1 asks for an atom only if it exists already. A missing one is not remembered, so a
    // window manager that starts later is still noticed.
    const Owned<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return XCB_ATOM_NONE;
    known.insert(name, atom->atom);
    return atom->atom;
}

// The value of a window's property, empty when it has none of that type.
QByteArray propertyOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return {};
    // The length 64 counts 32-bit units: at most 256 bytes come back, and a longer value is cut
    // there.
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr));
    if (!reply || reply->type != type)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Weston's window manager (for XWayland) counts its invisible shadow in the frame it states.
bool statesShadowAsFrame(xcb_connection_t *connection, xcb_window_t root)
{
    const QByteArray check =
        propertyOf(connection, root, atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return false;
    xcb_window_t manager;
    // Copied rather than cast, since the bytes of the array need not be aligned for a window id.
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyOf(connection, manager, atomNamed(connection, "_NET_WM_NAME"),
                      atomNamed(connection, "UTF8_STRING")) == "Weston WM";
}

} // namespace

std::optional<QMargins> statedFrameExtents(const QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const auto client = xcb_window_t(window.winId());
    const QByteArray extents =
        propertyOf(connection, client, atomNamed(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4 * sizeof(quint32))
        return std::nullopt;
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, client), nullptr));
    if (tree && statesShadowAsFrame(connection, tree->root))
        return std::nullopt;
    // Left, right, top, bottom.
    quint32 sides[4];
    std::memcpy(sides, extents.constData(), sizeof sides);
    // QMargins takes left, top, right, bottom, hence the swap: stated sides 1, 2, 30, 4 become
    // QMargins(1, 30, 2, 4).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

bool frameMayHoldShadow(const QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    // The frame is the window's ancestor just below the root.
    const auto client = xcb_window_t(window.winId());
    xcb_window_t frame = client;
    // Climbs one parent per turn. With client inside frame inside root, the first turn moves to
    // the frame and the second stops, its parent being the root. A failed query keeps the last
    // ancestor reached.
    for (;;) {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        frame = tree->parent;
    }
    // No ancestor below the root: the window manager has put no window of its own around this one.
    if (frame == client)
        return false;
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    return geometry && geometry->depth == 32;
}

} // namespace verbulon
