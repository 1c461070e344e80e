// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/F12Watch.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QVarLengthArray>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

// Our own connection, not Qt's: the launcher may run on Wayland (or offscreen) while the game's
// window lives on XWayland. XWayland hears the keyboard only while one of its windows (here
// Wine's) has the focus, which is exactly when F12 has to be caught.

namespace {

constexpr xcb_keysym_t F12Keysym = 0xffc9; // XK_F12

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

QString noServerText(const QByteArray &display)
{
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("There is no X server to hear the keyboard through (DISPLAY is not "
                              "set, as on a Wayland session without XWayland), so F12 cannot "
                              "be caught.");
    const QString name = QString::fromLocal8Bit(display.isEmpty() ? qgetenv("DISPLAY") : display);
    return QStringLiteral("The X server at display \"%1\" could not be reached, so F12 cannot be "
                          "caught.")
        .arg(name);
}

} // namespace

struct F12Watch::Connection
{
    ~Connection()
    {
        // The notifier watches the connection's socket: it goes first.
        notifier.reset();
        xcb_disconnect(xcb);
    }

    xcb_connection_t *xcb = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    uint8_t xinputOpcode = 0;
    QVarLengthArray<xcb_keycode_t, 4> f12Keys;
};

F12Watch::F12Watch(const QByteArray &display, QObject *parent)
    : QObject(parent)
{
    m_error = open(display);
    if (!m_error.isEmpty())
        m_connection.reset();
}

F12Watch::~F12Watch() = default;

bool F12Watch::isActive() const
{
    return m_connection != nullptr;
}

QString F12Watch::error() const
{
    return m_error;
}

void F12Watch::simulatePress()
{
    report(1);
}

QString F12Watch::open(const QByteArray &display)
{
    m_connection = std::make_unique<Connection>();
    int screenNumber = 0;
    xcb_connection_t *xcb =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    m_connection->xcb = xcb;
    if (xcb_connection_has_error(xcb))
        return noServerText(display);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return noServerText(display);
    const xcb_window_t root = screens.data->root;

    const QString noXInput = QStringLiteral("The X server does not offer XInput 2, so F12 "
                                            "cannot be caught.");
    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(xcb, &xcb_input_id);
    if (!xinput || !xinput->present)
        return noXInput;
    m_connection->xinputOpcode = xinput->major_opcode;
    // Announcing 2.2 matters: from 2.1 on, raw events reach us even while another client (a
    // fullscreen game) grabs the keyboard.
    XcbPointer<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(xcb, xcb_input_xi_query_version(xcb, 2, 2), nullptr));
    if (!version || version->major_version < 2)
        return noXInput;

    // Master devices only: each press would otherwise come twice, from the keyboard and from
    // the master it is attached to.
    struct
    {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS};
    XcbPointer<xcb_generic_error_t> refused(
        xcb_request_check(xcb, xcb_input_xi_select_events_checked(xcb, root, 1, &mask.head)));
    if (refused)
        return QStringLiteral("The X server refused to report key presses, so F12 cannot be "
                              "caught.");

    readKeyboardMapping();
    if (xcb_connection_has_error(xcb))
        return noServerText(display);

    m_connection->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(xcb),
                                                               QSocketNotifier::Read, this);
    connect(m_connection->notifier.get(), &QSocketNotifier::activated, this,
            [this] { readEvents(); });
    // Replies waited for above may have brought events along; the socket will not tell of them.
    QMetaObject::invokeMethod(
        this, [this] { readEvents(); }, Qt::QueuedConnection);
    return {};
}

void F12Watch::readKeyboardMapping()
{
    xcb_connection_t *xcb = m_connection->xcb;
    const xcb_setup_t *setup = xcb_get_setup(xcb);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    XcbPointer<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        xcb, xcb_get_keyboard_mapping(xcb, setup->min_keycode, count), nullptr));
    if (!mapping)
        return; // the connection is gone; the caller sees it
    const int perKey = mapping->keysyms_per_keycode;
    const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    m_connection->f12Keys.clear();
    // The key's own symbol only: raw events carry no modifiers, so a key that gives F12 just
    // with Shift or a layout's Fn level would be taken for F12 on every press.
    for (int i = 0; perKey > 0 && i + perKey <= length; i += perKey) {
        if (keysyms[i] == F12Keysym)
            m_connection->f12Keys.append(xcb_keycode_t(setup->min_keycode + i / perKey));
    }
}

void F12Watch::readEvents()
{
    if (!m_connection)
        return;
    xcb_connection_t *xcb = m_connection->xcb;
    int presses = 0;
    while (XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(xcb)}) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_GE_GENERIC) {
            const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event.get());
            if (generic->extension != m_connection->xinputOpcode ||
                generic->event_type != XCB_INPUT_RAW_KEY_PRESS)
                continue;
            const auto *key = reinterpret_cast<const xcb_input_raw_key_press_event_t *>(generic);
            // A held key's repeats are not new presses.
            if (key->flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT)
                continue;
            if (m_connection->f12Keys.contains(xcb_keycode_t(key->detail)))
                ++presses;
        } else if (type == XCB_MAPPING_NOTIFY) {
            // Rare (a layout switch); one round trip, and events meanwhile wait in the queue.
            const auto *notify = reinterpret_cast<const xcb_mapping_notify_event_t *>(event.get());
            if (notify->request == XCB_MAPPING_KEYBOARD)
                readKeyboardMapping();
        }
    }

    if (xcb_connection_has_error(xcb)) {
        m_error = QStringLiteral("The connection to the X server was lost, so F12 can no longer "
                                 "be caught.");
        // Called from the notifier's own signal: it is let go of later (or with the watch).
        m_connection->notifier->setEnabled(false);
        m_connection->notifier.release()->deleteLater();
        m_connection.reset();
    }
    report(presses);
}

void F12Watch::report(int presses)
{
    // A receiver may delete the watch (the launcher closing on F12).
    const QPointer<F12Watch> alive(this);
    for (int i = 0; i < presses && alive; ++i)
        Q_EMIT pressed();
}

void F12Watch::roundTrip()
{
    if (!m_connection)
        return;
    xcb_connection_t *xcb = m_connection->xcb;
    XcbPointer<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
    readEvents();
}
