#pragma once

#include "client/shell/message_boxes.h"

#include <string>
#include <vector>

namespace quilmar::online
{

// Records the boxes instead of showing them.
class RecordingMessageBoxes final : public MessageBoxes
{
  public:
    struct Box {
        std::string text;
        std::string title;
    };
    void show(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
    std::vector<Box> shown;
};

} // namespace quilmar::online
