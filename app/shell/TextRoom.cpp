#include "app/shell/TextRoom.h"

#include <algorithm>

namespace textroom {

Widening Widening::For(std::vector<Span> spans) {
    // From left to right: what a span's right edge inserts also moves every
    // span further right, so a later span is measured with it.
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.right < b.right; });
    Widening widening;
    for (const Span& span : spans) {
        if (span.right <= span.left) continue;
        const int shown = span.width + widening.Extra(span.right) - widening.Extra(span.left);
        if (shown < span.needed) widening.m_extra[span.right] += span.needed - shown;
    }
    return widening;
}

int Widening::Extra(int x) const {
    int extra = 0;
    for (auto it = m_extra.begin(); it != m_extra.end() && it->first <= x; ++it) extra += it->second;
    return extra;
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The lines a paragraph takes when broken at blanks to fit width; a line
// holds at least one word.
int LinesOf(const std::vector<std::string>& words, int width, const std::function<int(const std::string&)>& measure) {
    int lines = 1;
    std::string line;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || measure(longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines;
}

}  // namespace

int WrappedWidth(const std::string& text, int lines, const std::function<int(const std::string&)>& width) {
    std::vector<std::vector<std::string>> paragraphs;
    int narrowest = 0;  // the widest word
    int widest = 0;     // the widest paragraph on one line
    for (const std::string& paragraph : Split(text, '\n')) {
        paragraphs.push_back(Split(paragraph, ' '));
        widest = std::max(widest, width(paragraph));
        for (const std::string& word : paragraphs.back())
            if (!word.empty()) narrowest = std::max(narrowest, width(word));
    }
    auto fits = [&](int w) {
        int used = 0;
        for (const auto& words : paragraphs) used += LinesOf(words, w, width);
        return used <= std::max(lines, 1);
    };
    if (fits(narrowest)) return narrowest;
    if (!fits(widest)) return widest;  // more paragraphs than lines: each keeps its own line
    int low = narrowest, high = widest;  // fits(high), not fits(low)
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace textroom
