/*
 * Keeps a queue of the queries whose replies may still come, and uses it to tell late replies from
 * a sync query's answer. After Lose, each attempt sends Query, calls Begin and hands every reply
 * to Take until it returns true, or ends with AttemptLost. Query and Begin both read the front of
 * the queue, so it must not change between them.
 */
#include "app/engine/bus/LineSync.h"

#include <cctype>
#include <string>

namespace {

constexpr const char* kCompleteQuery = "*OPC?";
constexpr const char* kIdentifyQuery = "*IDN?";

std::string Trimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// A query answered by the "1" of "*OPC?": a command that ends with it
// ("0;CONF:BER;*OPC?"), in any case.
bool AnsweredByOne(const CString& query) {
    std::string text = Trimmed(query.str());
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string end = kCompleteQuery;
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void LineSync::Lose(const std::vector<CString>& queries) {
    m_outOfStep = true;
    m_owed.insert(m_owed.end(), queries.begin(), queries.end());
}

bool LineSync::FirstOwedIsOne() const { return !m_owed.empty() && AnsweredByOne(m_owed.front()); }

const char* LineSync::Query() const { return FirstOwedIsOne() ? kIdentifyQuery : kCompleteQuery; }

void LineSync::Begin() {
    m_identify = FirstOwedIsOne();
    m_first = true;
    m_dropLeft = 0;
}

bool LineSync::Take(const CString& reply) {
    const std::string text = Trimmed(reply.str());
    const bool answer = m_identify ? !text.empty() && text != "1" : text == "1";
    const bool first = m_first;
    m_first = false;
    // With A and B owed, A's reply is popped below and leaves one to drop; B's reply ends here
    // even if it reads "1", and only the third is tested as the answer.
    if (m_dropLeft > 0) {
        --m_dropLeft;
        m_owed.pop_front();
        return false;
    }
    if (answer) {
        // Replies come in order, so whatever is still queued at this point will not come any more.
        m_owed.clear();
        m_outOfStep = false;
        return true;
    }
    // The first reply is owed: the rest of what is owed comes after it.
    if (first && !m_owed.empty()) {
        m_owed.pop_front();
        m_dropLeft = m_owed.size();
    }
    return false;
}

void LineSync::AttemptLost(bool sent) {
    m_dropLeft = 0;
    // Uses the choice made in Begin, since Take may have changed the queue's front since then.
    if (sent) m_owed.push_back(m_identify ? kIdentifyQuery : kCompleteQuery);
}
