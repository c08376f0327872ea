// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/outputs.h"
#include "windows/widest_line.h"

#include <QListView>
#include <QStringList>
#include <functional>
#include <string>

class QStringListModel;

namespace catalog {

class TLineDelegate;

// A list box: lines in the order they were added, one fixed item height, backed by a
// string-list model so that a hundred thousand lines appear at once. Every line is
// given the width of the widest, and the list scrolls sideways when that is wider than
// the box, so that every line can be read whole.
class TListBox : public QListView {
    Q_OBJECT

  public:
    TListBox(QWidget* window, const QString& name, QRect geometry, int item_height,
             const QString& accessible_name);

    QStringList Lines() const;
    void ReplaceLines(const QStringList& lines);
    void AppendLines(const QStringList& lines);

  private:
    // Makes every line as wide as the widest line, whose text is given.
    void WidenLinesTo(TWidestLine widest, const QString& line);

    QStringListModel* model_;
    TLineDelegate* delegate_;
    TWidestLine widest_;
};

// A search's output into a list box. Lines are collected and handed to the box in one
// batch when this object goes away (the search returned or raised) or before a
// message box is shown, so the user sees exactly what adding them one by one would
// show, the lines found before an error included: the search itself lets no event
// be processed while it runs.
class TListBoxLines final : public TLineSink {
  public:
    explicit TListBoxLines(TListBox& box, std::function<void()> report_invalid_input = {});
    ~TListBoxLines() override;
    TListBoxLines(const TListBoxLines&) = delete;
    TListBoxLines& operator=(const TListBoxLines&) = delete;

    void Clear() override;
    void AddLine(const std::string& line) override;
    void ReportInvalidInput() override;

    // Hands the collected changes to the box.
    void Flush();

  private:
    TListBox& box_;
    std::function<void()> report_invalid_input_;
    QStringList pending_;
    bool cleared_ = false;
};

} // namespace catalog
