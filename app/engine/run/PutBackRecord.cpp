#include "app/engine/run/PutBackRecord.h"

#include <algorithm>

#include "kitbase/CommandQueries.h"
#include "kitbase/SubModuleLink.h"

namespace stepend {

namespace {

// The step's commands to the device, as the step's own list holds them.
const CStringArray* CommandsTo(const SubModuleLink& link, kitbase::StepDevice device) {
    return kitbase::ExchangeOf(link, device).commands;
}

bool SameDevice(const PutBackDevice& a, kitbase::StepDevice channel, const CString& name) {
    const bool tester = a.channel == kitbase::StepDevice::Tester;
    if (tester || channel == kitbase::StepDevice::Tester) return tester && channel == kitbase::StepDevice::Tester;
    // A generator is found by its name on either auxiliary channel, as its
    // port is (BusExchange::AuxGpibPort).
    return a.name.CompareNoCase(name) == 0;
}

}  // namespace

// Only the tester and the generators of the auxiliary GPIB ports hold what
// an item changes for the next DUT; the auxiliary serial port and the LE
// device are the DUT's side.
bool PutBackRecord::Recorded(kitbase::StepDevice device) {
    return device == kitbase::StepDevice::Tester || device == kitbase::StepDevice::Aux1 ||
           device == kitbase::StepDevice::Aux2;
}

size_t PutBackRecord::LineOf(kitbase::StepDevice channel, const CString& name) {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (SameDevice(m_lines[i].device, channel, name)) {
            m_lines[i].device.channel = channel;
            return i;
        }
    }
    m_lines.emplace_back();
    m_lines.back().device = {channel, name};
    return m_lines.size() - 1;
}

const PutBackRecord::Line* PutBackRecord::FindLine(const PutBackDevice& device) const {
    for (const Line& line : m_lines)
        if (SameDevice(line.device, device.channel, device.name)) return &line;
    return nullptr;
}

PutBackRecord::Entry* PutBackRecord::FindEntry(int item, size_t line) {
    for (Entry& entry : m_entries)
        if (entry.item == item && entry.line == line) return &entry;
    return nullptr;
}

void PutBackRecord::StepPrepared(const SubModuleLink& link, bool inEndItem) {
    // A run that moved on to another item without leaving this one (no way
    // of the run's does) has cut it short.
    if (!m_step.left && m_step.item != link.m_nItem) ItemLeft(ItemLeaving::Cut);
    const bool closingNamed = link.m_nClosingStep > 0;
    const bool afterFault = link.m_bClosingAfterFault != 0;
    m_step.item = link.m_nItem;
    m_step.named = !inEndItem && (closingNamed || afterFault);
    m_step.inClosing = !inEndItem && (afterFault || (closingNamed && link.m_nStep >= link.m_nClosingStep));
    // A refusal in the item's preparation ends it, whatever the step meant.
    m_step.meantLast = link.m_bFinished != 0 && link.m_bRefused == 0;
    m_step.device = kitbase::DeviceOfStep(link);
    m_step.deviceName = kitbase::StepDeviceName(link, m_step.device);
    m_step.written = !Recorded(m_step.device);
    m_step.left = false;
}

void PutBackRecord::Written(const SubModuleLink& link, kitbase::StepDevice device, int taken) {
    if (!Recorded(device)) return;
    const size_t line = LineOf(device, kitbase::StepDeviceName(link, device));
    const CStringArray* commands = CommandsTo(link, device);
    const int count = commands ? commands->GetSize() : 0;
    if (taken > 0) ++m_lines[line].written;
    if (device == m_step.device && taken >= count) m_step.written = true;
    if (!m_step.named || link.m_nItem != m_step.item) return;
    Entry* entry = FindEntry(m_step.item, line);
    if (!m_step.inClosing) {
        if (taken <= 0) return;
        if (!entry) {
            m_entries.emplace_back();
            entry = &m_entries.back();
            entry->item = m_step.item;
            entry->line = line;
        }
        entry->lastWrite = m_lines[line].written;
        return;
    }
    // The closing's steps to a device the item did not change put back
    // nothing there.
    if (!entry) return;
    if (taken > 0) entry->lastWrite = m_lines[line].written;
    if (taken < count)
        entry->closingFailed = true;
    else
        entry->closingWritten = true;
}

// On the tester's serial line a step's replies answer its queries in order:
// a setting after its last query has no answer of its own yet. (On GPIB a
// step awaits a reply only after a last command that asks.)
void PutBackRecord::StepAnswered(const SubModuleLink& link, kitbase::StepDevice device) {
    if (!Recorded(device)) return;
    Line& line = m_lines[LineOf(device, kitbase::StepDeviceName(link, device))];
    const CStringArray* commands = CommandsTo(link, device);
    const bool lastAsks = commands && !commands->IsEmpty() && kitbase::IsQuery((*commands)[commands->GetSize() - 1]);
    const uint64_t through = lastAsks ? line.written : (line.written > 0 ? line.written - 1 : 0);
    line.answered = std::max(line.answered, through);
}

void PutBackRecord::LineAnswered(const PutBackDevice& device) {
    if (!Recorded(device.channel)) return;
    Line& line = m_lines[LineOf(device.channel, device.name)];
    line.answered = line.written;
}

void PutBackRecord::LineAnswered(const SubModuleLink& link, kitbase::StepDevice device) {
    LineAnswered({device, kitbase::StepDeviceName(link, device)});
}

void PutBackRecord::NoteCause(const CString& cause) {
    if (!m_step.inClosing || !Recorded(m_step.device)) return;
    const Line* line = FindLine({m_step.device, m_step.deviceName});
    if (!line) return;
    Entry* entry = FindEntry(m_step.item, static_cast<size_t>(line - m_lines.data()));
    if (entry && entry->cause.IsEmpty()) entry->cause = cause;
}

void PutBackRecord::NoteUnanswered(const PutBackDevice& device, const CString& cause) {
    const Line* line = FindLine(device);
    if (!line) return;
    const size_t index = static_cast<size_t>(line - m_lines.data());
    for (Entry& entry : m_entries)
        if (entry.line == index && PutBack(entry) && !Answered(entry) && entry.cause.IsEmpty()) entry.cause = cause;
}

// A closing that lost its last step's reply (silence at its status query),
// or was refused there, has still sent all it meant to; one cut short ahead
// of a step it meant to send after has not reached the devices of those
// steps, but has put back on those it did reach (what follows a closing's
// step with settings asks whether the device has done them, or sends
// nothing more). Where the writes of its last step were not taken, it has
// not put back on that step's device.
void PutBackRecord::ItemLeft(ItemLeaving how, bool refused) {
    if (m_step.left || m_step.item < 0) return;
    m_step.left = true;
    m_ended[m_step.item] = (how == ItemLeaving::Ended && !refused) || (m_step.inClosing && m_step.meantLast);
    if (m_step.written || !m_step.inClosing || !Recorded(m_step.device)) return;
    const Line* line = FindLine({m_step.device, m_step.deviceName});
    if (!line) return;
    if (Entry* entry = FindEntry(m_step.item, static_cast<size_t>(line - m_lines.data())))
        entry->closingFailed = true;
}

bool PutBackRecord::ItemEnded(int item) const {
    const auto it = m_ended.find(item);
    return it != m_ended.end() && it->second;
}

bool PutBackRecord::PutBack(const Entry& entry) const {
    return !entry.closingFailed && (entry.closingWritten || ItemEnded(entry.item));
}

bool PutBackRecord::Answered(const Entry& entry) const { return m_lines[entry.line].answered >= entry.lastWrite; }

bool PutBackRecord::ChangedByCurrentItem() const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [this](const Entry& entry) { return entry.item == m_step.item; });
}

std::vector<PutBackDevice> PutBackRecord::AwaitingAnswer() const {
    std::vector<size_t> lines;
    for (const Entry& entry : m_entries)
        if (PutBack(entry) && !Answered(entry) && std::find(lines.begin(), lines.end(), entry.line) == lines.end())
            lines.push_back(entry.line);
    std::vector<PutBackDevice> devices;
    for (size_t line : lines) devices.push_back(m_lines[line].device);
    return devices;
}

std::vector<PutBackUnconfirmed> PutBackRecord::Unconfirmed() const {
    std::vector<PutBackUnconfirmed> left;
    for (const Entry& entry : m_entries)
        if (!PutBack(entry) || !Answered(entry)) left.push_back({entry.item, m_lines[entry.line].device, entry.cause});
    return left;
}

}  // namespace stepend
