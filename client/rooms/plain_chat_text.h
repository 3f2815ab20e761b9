#pragma once

// What the chat box lets a player send. The game server relays chat text
// byte for byte inside its own messages, and its message kinds are the
// control bytes and the bytes from 128 up, where every code page keeps its
// letters and signs (ú is 250, the shut-down notice's kind). So the chat box
// holds only the printable bytes 32-126: a letter or sign outside them is
// written as its nearest plain form (é as e, ß as ss, – as -, « as ", ½ as
// 1/2, the no-break space as a space), a tab or line break pasted in becomes
// a space, and anything without a plain form (other control characters, the
// soft hyphen, scripts without Latin letters, emoji) is left out.

#include <QString>

#include <string>

namespace quilmar::online
{

// The typed or pasted text with every character in 32-126.
QString PlainChatText(const QString& typed);

// The same for text held as Latin-1 bytes (what the chat rules send).
std::string PlainChatBytes(const std::string& latin1);

// The place in PlainChatText(typed) that corresponds to `position` in `typed`.
int PlainChatPosition(const QString& typed, int position);

} // namespace quilmar::online
