// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/message_boxes.h"

#include <QString>
#include <functional>

namespace catalog::bench {

// A message box would mean the work timed failed: it is noted, answered at once, and the
// benchmark reports it instead of a time.
class TMessageNoter : public TMessageBoxShower {
  public:
    void Show(QWidget*, const TMessageBox& box) override {
        if (First.isEmpty())
            First = box.Text;
    }
    QString First;
};

// A window benchmark's main: headless unless a display is asked for, message boxes noted
// in messages, and run called in a temporary working folder (to write the catalogue and
// call benchmark::RunSpecifiedBenchmarks). Returns the exit status.
int RunWindowBenchmarks(int argc, char* argv[], TMessageNoter& messages,
                        const std::function<void()>& run);

} // namespace catalog::bench
