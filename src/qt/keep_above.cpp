#include "qt/keep_above.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zuk {
namespace {

// xcb hands its replies over to be freed by the caller.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The X connection that Qt draws the windows through, or nullptr on another window system.
// Requests on it reach the X server in the order Qt's own do: a state written here before
// Qt maps the window is in place when the window manager first looks at the window.
xcb_connection_t* QtXConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                               &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window-state property and its "kept above" member, as the window manager
// specification (EWMH) names them.
struct StateAtoms {
    explicit StateAtoms(xcb_connection_t* c)
        : state(Atom(c, "_NET_WM_STATE")), above(Atom(c, "_NET_WM_STATE_ABOVE")) {}
    xcb_atom_t state;
    xcb_atom_t above;
};

// A window that is not mapped carries its state in its own property, which the window
// manager reads when the window is mapped. The other states in it (Qt's) stay.
void WriteStateBeforeMap(xcb_connection_t* c, xcb_window_t window, bool above) {
    const StateAtoms atoms(c);
    const auto cookie =
        xcb_get_property(c, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 1024);  // in 32-bit units
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                &std::free);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(first, first + xcb_get_property_value_length(reply.get()) / 4);
    }
    std::erase(states, atoms.above);
    if (above) states.push_back(atoms.above);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

// A mapped window's state belongs to the window manager: the window asks it for a change with
// a message to the root window.
void AskWindowManager(xcb_connection_t* c, xcb_window_t window, bool above) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    if (!tree) return;
    const StateAtoms atoms(c);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.state;
    message.data.data32[0] = above ? 1 : 0;  // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    message.data.data32[1] = atoms.above;
    message.data.data32[3] = 1;  // the request comes from an application
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// The state a window asked for, written again whenever the window is shown from code: Qt
// sends the show event before it maps the native window.
class AboveState : public QObject {
    Q_OBJECT
  public:
    explicit AboveState(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }
    void set(bool above) {
        above_ = above;
        apply();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) apply();
        return false;
    }

  private:
    void apply() const {
        xcb_connection_t* c = QtXConnection();
        // A window without its native window yet gets the state when it is shown.
        if (!c || !window_->internalWinId()) return;
        const auto id = static_cast<xcb_window_t>(window_->internalWinId());
        const QWindow* handle = window_->windowHandle();
        if (handle && handle->isVisible()) {
            AskWindowManager(c, id, above_);
        } else {
            WriteStateBeforeMap(c, id, above_);
        }
    }

    QWidget* window_;
    bool above_ = false;
};

}  // namespace

void SetKeptAbove(QWidget* window, bool above) {
    auto* state = window->findChild<AboveState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!state) state = new AboveState(window);
    state->set(above);
}

}  // namespace zuk

#include "keep_above.moc"  // NOLINT(bugprone-suspicious-include)
