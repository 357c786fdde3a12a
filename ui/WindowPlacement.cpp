#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#if TILGOMAT_X11_FRAME_EXTENTS
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#endif

namespace {

#if TILGOMAT_X11_FRAME_EXTENTS

// An X11 window manager decorates a window only when it is mapped, so the
// frame is unknown when the position has to be chosen. EWMH lets a client
// ask for the frame that the window would get: the manager answers by
// setting _NET_FRAME_EXTENTS on the unmapped window.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false,
                                              static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

XcbReply<xcb_get_property_reply_t> ReadCardinals(xcb_connection_t* connection, xcb_window_t window,
                                                 xcb_atom_t property, xcb_atom_t type,
                                                 std::uint32_t count)
{
    return {xcb_get_property_reply(connection,
                                   xcb_get_property(connection, false, window, property, type, 0,
                                                    count),
                                   nullptr),
            &std::free};
}

bool ManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    const auto reply = ReadCardinals(connection, root, supported, XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t extents)
{
    const auto reply = ReadCardinals(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

QMargins RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (!tree || request == XCB_ATOM_NONE || !ManagerSupports(connection, tree->root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The manager answers within milliseconds; one that never does leaves
    // the window centred by its client area, as without a manager.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto margins = ReadFrameExtents(connection, window, extents))
            return *margins;
        std::this_thread::sleep_for(2ms);
    }
    return {};
}

#endif

QMargins ExpectedFrameMargins(QWidget& window)
{
    // Creates the native window without showing it; where the platform
    // decorates windows itself, the frame is known from here on.
    window.winId();
    const QWindow* handle = window.windowHandle();
    if (!handle)
        return {};
    const QMargins margins = handle->frameMargins();
#if TILGOMAT_X11_FRAME_EXTENTS
    if (margins.isNull()) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            const QMargins devicePixels = RequestFrameExtents(x11->connection(),
                                                              static_cast<xcb_window_t>(handle->winId()));
            const qreal ratio = handle->devicePixelRatio();
            return QMargins(qRound(devicePixels.left() / ratio), qRound(devicePixels.top() / ratio),
                            qRound(devicePixels.right() / ratio),
                            qRound(devicePixels.bottom() / ratio));
        }
    }
#endif
    return margins;
}

} // namespace

void CentreBeforeShowing(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = ExpectedFrameMargins(window);
    const QRect screenArea = screen->geometry();
    const QSize outer = window.size().grownBy(frame);
    const int left = screenArea.width() / 2 - std::min(outer.width(), screenArea.width()) / 2;
    const int top = screenArea.height() / 2 - std::min(outer.height(), screenArea.height()) / 2;
    // The client area's place (move() would take the frame's), which Qt
    // hands to the window manager as it is.
    window.setGeometry(QRect(QPoint(screenArea.x() + left + frame.left(),
                                    screenArea.y() + top + frame.top()),
                             window.size()));
}
