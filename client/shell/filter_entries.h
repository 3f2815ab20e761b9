#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar
{

// Entries of the filter list made ready for the containment test: whether a
// text contains any of them, the letters a-z and A-Z taken alike and every
// other byte only as itself. Made once (an automaton over all the entries),
// the test then takes time in proportion to the text, however many entries
// there are. Empty entries match nothing; no entries, nothing at all.
class FilterEntries
{
  public:
    FilterEntries() = default;
    explicit FilterEntries(std::span<const std::string> entries);
    explicit FilterEntries(std::initializer_list<std::string> entries)
        : FilterEntries(std::span<const std::string>(entries.begin(), entries.size()))
    {
    }

    bool foundIn(std::string_view text) const;

  private:
    struct Node {
        std::uint32_t firstEdge = 0; // its edges in edges_, sorted by byte
        std::uint32_t edgeCount = 0;
        std::uint32_t fallback = 0; // the node of the longest proper suffix that is a prefix of an entry
        bool match = false;         // an entry ends here, or in one of its fallbacks
    };
    struct Edge {
        std::uint8_t byte = 0;
        std::uint32_t to = 0;
    };
    // The node after `node` on `byte`, or 0 when it has no such edge.
    std::uint32_t child(std::uint32_t node, std::uint8_t byte) const;

    std::vector<Node> nodes_ = std::vector<Node>(1); // node 0: nothing read yet
    std::vector<Edge> edges_;
    std::array<std::uint32_t, 256> fromRoot_{}; // where node 0 goes on each byte
};

} // namespace quilmar
