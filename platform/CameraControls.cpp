/*
 * Reads a V4L2 device's controls into a cached list and writes values back through the same node.
 * query() walks the driver's controls and fill() turns each usable one into a CameraControl with
 * its limits, menu choices and current value. write() checks a request against the cached list
 * before it reaches the driver, so flags are as fresh as the last refresh(). Changing one control
 * can alter the flags of others, which is why set(), resetToDefaults() and apply() refresh after
 * writing.
 */
#include "platform/CameraControls.h"

#include "platform/V4l2Device.h"

#include <cerrno>
#include <cstring>

namespace {

QString text(const __u8* bytes, std::size_t size)
{
    const char* chars = reinterpret_cast<const char*>(bytes);
    // strnlen stops at the field's end, so a name that fills the array without a terminating zero
    // is not read past.
    return QString::fromUtf8(chars, int(strnlen(chars, size))).trimmed();
}

// Leaves `kind` untouched when it returns false; fill() then skips the control.
bool kindOf(quint32 type, CameraControl::Kind& kind)
{
    switch (type) {
    case V4L2_CTRL_TYPE_INTEGER:
        kind = CameraControl::Kind::Integer;
        return true;
    case V4L2_CTRL_TYPE_BOOLEAN:
        kind = CameraControl::Kind::Boolean;
        return true;
    case V4L2_CTRL_TYPE_MENU:
        kind = CameraControl::Kind::Menu;
        return true;
    case V4L2_CTRL_TYPE_INTEGER_MENU:
        kind = CameraControl::Kind::IntegerMenu;
        return true;
    case V4L2_CTRL_TYPE_BUTTON:
        kind = CameraControl::Kind::Button;
        return true;
    default:
        return false; // classes, 64-bit, strings, bitmasks, compound types
    }
}

void readMenu(V4l2Node& node, CameraControl& control)
{
    // Menus may have holes: an index the driver refuses is simply not offered.
    for (int i = qMax(0, control.minimum); i <= control.maximum && i < 256; ++i) {
        v4l2_querymenu item{};
        item.id = control.id;
        item.index = quint32(i);
        if (node.queryMenu(item) != 0)
            continue;
        const QString label = control.kind == CameraControl::Kind::IntegerMenu
                                  ? QString::number(static_cast<qlonglong>(item.value))
                                  : text(item.name, sizeof item.name);
        // The driver's index is kept with the label, not the position in the list: if index 2 of 0
        // to 3 is refused, the choices are 0, 1 and 3.
        control.choices.append({i, label});
    }
}

// When the value cannot be read, the default that fill() stored beforehand stays in place.
void readValue(V4l2Node& node, CameraControl& control)
{
    if (control.kind == CameraControl::Kind::Button || (control.flags & V4L2_CTRL_FLAG_WRITE_ONLY))
        return;
    v4l2_control current{};
    current.id = control.id;
    if (node.getControl(current) == 0)
        control.value = current.value;
}

bool fill(V4l2Node& node, const v4l2_queryctrl& query, CameraControl& control)
{
    if (query.flags & V4L2_CTRL_FLAG_DISABLED)
        return false;
    if (!kindOf(query.type, control.kind))
        return false;
    control.id = query.id;
    control.name = text(query.name, sizeof query.name);
    control.minimum = query.minimum;
    control.maximum = query.maximum;
    // A reported step of 0 becomes 1.
    control.step = qMax(1, query.step);
    control.defaultValue = query.default_value;
    control.flags = query.flags;
    control.value = query.default_value;
    // readMenu() and readValue() use the id, kind, range and flags, so those must be set before
    // this point.
    if (control.kind == CameraControl::Kind::Menu || control.kind == CameraControl::Kind::IntegerMenu)
        readMenu(node, control);
    readValue(node, control);
    return true;
}

} // namespace

bool CameraControl::isReadOnly() const
{
    return flags & (V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_GRABBED);
}

bool CameraControl::isInactive() const
{
    return flags & V4L2_CTRL_FLAG_INACTIVE;
}

QVector<CameraControl> CameraControlSet::query(V4l2Node& node)
{
    QVector<CameraControl> found;
    v4l2_queryctrl query{};
    query.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    int guard = 0;
    // The guard ends the walk even if a driver keeps returning controls. It counts successful
    // answers, including controls fill() rejects.
    while (node.queryControl(query) == 0 && guard++ < 1024) {
        CameraControl control;
        if (fill(node, query, control))
            found.append(control);
        // With this flag the driver returns the next control above the given id and puts that
        // control's own id in the query, so the flag has to be added again each round.
        const quint32 next = query.id | V4L2_CTRL_FLAG_NEXT_CTRL;
        query = v4l2_queryctrl{};
        query.id = next;
    }
    if (guard > 0)
        return found;
    // A driver without NEXT_CTRL: the user controls one by one.
    for (quint32 id = V4L2_CID_BASE; id < V4L2_CID_LASTP1; ++id) {
        query = v4l2_queryctrl{};
        query.id = id;
        CameraControl control;
        if (node.queryControl(query) == 0 && fill(node, query, control))
            found.append(control);
    }
    return found;
}

CameraControlSet::CameraControlSet(std::unique_ptr<V4l2Node> node) : m_node(std::move(node))
{
    refresh();
}

CameraControlSet::~CameraControlSet() = default;

// The pointer points into m_controls and is no longer valid after refresh().
const CameraControl* CameraControlSet::find(quint32 id) const
{
    for (const CameraControl& control : m_controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

void CameraControlSet::refresh()
{
    m_controls = m_node ? query(*m_node) : QVector<CameraControl>();
}

// Returns 0 or an error code and leaves the cached list as it was; callers refresh when they are
// done.
int CameraControlSet::write(quint32 id, int value)
{
    if (!m_node)
        return ENODEV;
    const CameraControl* control = find(id);
    if (!control)
        return EINVAL;
    if (control->isReadOnly())
        return EACCES;
    v4l2_control request{};
    request.id = id;
    request.value = value;
    return m_node->setControl(request);
}

int CameraControlSet::set(quint32 id, int value)
{
    const int error = write(id, value);
    refresh();
    return error;
}

int CameraControlSet::press(quint32 id)
{
    return set(id, 1);
}

QVector<quint32> CameraControlSet::resetToDefaults()
{
    // Manual values first, while a manual mode still lets them be set; then the switches;
    // then what a switch just made active again.
    QVector<quint32> refused;
    // A value that is inactive under an automatic mode is skipped in the first pass, becomes
    // active if the second pass turns that mode off, and is written in the third.
    for (const bool switches : {false, true, false}) {
        const QVector<CameraControl> current = m_controls;
        for (const CameraControl& control : current) {
            if (control.isSwitch() != switches || control.kind == CameraControl::Kind::Button || !control.isWritable()
                || control.isInactive() || control.value == control.defaultValue)
                continue;
            // A control refused in the first pass may succeed in the third, so only its latest
            // attempt counts.
            refused.removeAll(control.id);
            if (write(control.id, control.defaultValue) != 0)
                refused.append(control.id);
        }
        refresh();
    }
    return refused;
}

QVector<quint32> CameraControlSet::apply(const QMap<quint32, int>& values)
{
    QVector<quint32> refused;
    // Switches go first, so that the refresh and the second pass see the modes they select.
    for (const bool switches : {true, false}) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const CameraControl* control = find(it.key());
            if (!control) {
                // Both passes meet an unknown id; reporting it in the first alone keeps it from
                // being listed twice.
                if (switches)
                    refused.append(it.key());
                continue;
            }
            if (control->isSwitch() != switches || control->kind == CameraControl::Kind::Button)
                continue;
            if (write(it.key(), it.value()) != 0)
                refused.append(it.key());
        }
        refresh();
    }
    return refused;
}
