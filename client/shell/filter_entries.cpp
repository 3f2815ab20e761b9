#include "client/shell/filter_entries.h"

#include <deque>
#include <map>

namespace quilmar
{

namespace
{

// The byte as the filter compares it: a-z as A-Z.
std::uint8_t folded(char c)
{
    const auto byte = static_cast<std::uint8_t>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<std::uint8_t>(byte - 'a' + 'A') : byte;
}

} // namespace

FilterEntries::FilterEntries(std::span<const std::string> entries)
{
    // The entries' tree of prefixes, one node per prefix (node 0 the empty one).
    std::vector<std::map<std::uint8_t, std::uint32_t>> children(1);
    std::vector<bool> ends(1, false);
    for (const std::string& entry : entries) {
        if (entry.empty())
            continue;
        std::uint32_t node = 0;
        for (const char c : entry) {
            const std::uint8_t byte = folded(c);
            const auto found = children[node].find(byte);
            if (found != children[node].end()) {
                node = found->second;
                continue;
            }
            const auto next = static_cast<std::uint32_t>(children.size());
            children.emplace_back();
            ends.push_back(false);
            children[node].emplace(byte, next);
            node = next;
        }
        ends[node] = true;
    }

    nodes_.assign(children.size(), Node{});
    for (std::size_t n = 0; n < children.size(); ++n) {
        nodes_[n].firstEdge = static_cast<std::uint32_t>(edges_.size());
        nodes_[n].edgeCount = static_cast<std::uint32_t>(children[n].size());
        nodes_[n].match = ends[n];
        for (const auto& [byte, to] : children[n])
            edges_.push_back({byte, to});
    }
    for (const auto& [byte, to] : children[0])
        fromRoot_[byte] = to;

    // Each node falls back to the longest proper suffix of its prefix that is
    // itself a prefix, and matches when that one does; breadth first, so the
    // shorter suffix is settled before it is needed.
    std::deque<std::uint32_t> queue;
    for (const auto& [byte, to] : children[0])
        queue.push_back(to);
    while (!queue.empty()) {
        const std::uint32_t node = queue.front();
        queue.pop_front();
        for (const auto& [byte, to] : children[node]) {
            std::uint32_t fallback = nodes_[node].fallback;
            std::uint32_t next = 0;
            while (fallback != 0 && (next = child(fallback, byte)) == 0)
                fallback = nodes_[fallback].fallback;
            nodes_[to].fallback = fallback == 0 ? fromRoot_[byte] : next;
            nodes_[to].match = nodes_[to].match || nodes_[nodes_[to].fallback].match;
            queue.push_back(to);
        }
    }
}

std::uint32_t FilterEntries::child(std::uint32_t node, std::uint8_t byte) const
{
    const Node& from = nodes_[node];
    for (std::uint32_t e = from.firstEdge; e < from.firstEdge + from.edgeCount; ++e)
        if (edges_[e].byte == byte)
            return edges_[e].to;
    return 0;
}

bool FilterEntries::foundIn(std::string_view text) const
{
    std::uint32_t node = 0;
    for (const char c : text) {
        const std::uint8_t byte = folded(c);
        std::uint32_t next = 0;
        while (node != 0 && (next = child(node, byte)) == 0)
            node = nodes_[node].fallback;
        node = node == 0 ? fromRoot_[byte] : next;
        if (nodes_[node].match)
            return true;
    }
    return false;
}

} // namespace quilmar
