#pragma once

#include "client/shell/filter_entries.h"

#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar
{

// The filter list "\DATA\000\FilterList.txt" beside the client: a plain text
// file of ours, one entry a line. Lines 1 to 264 are the chat filter's words,
// lines 265 to 272 names that the game's operator keeps for itself (among
// them INFO, GAME and SERVER, the names of the client's own chat lines).
//
// How the list is used, and so how its words are chosen: the chat masks
// every word that CONTAINS one of the first 264 entries, and a new account
// name is refused when it contains any of the 272, case ignored. An entry
// must therefore be a whole offensive word, never a short stem that sits
// inside common innocent words ("ass" in "class", "hell" in "hello", "cum" in
// "document", "tit" in "title"); the tests hold every word of the list
// against the system's English word list.
QString FilterListFileName(); // "\DATA\000\FilterList.txt"
inline constexpr int FilterListEntries = 272;
inline constexpr int FilterWordCount = 264;
inline constexpr int ReservedNameCount = FilterListEntries - FilterWordCount;

// The entries of the list file at `path`, in file order: each line trimmed of
// spaces and its line end, blank lines left out (an empty entry would be
// found inside every word), at most 272 entries, read from at most the first
// 64 KiB of a regular file. A missing, unreadable or short file gives the
// entries it holds, and a warning; nothing here fails.
std::vector<std::string> loadFilterList(const QString& path);

// Whether `text` contains any of `entries`, case ignored: the account-name
// check passes them all. (The chat filter keeps one FilterEntries made once.)
bool ContainsFilterEntry(std::string_view text, std::span<const std::string> entries);

} // namespace quilmar
