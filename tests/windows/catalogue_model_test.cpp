// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The catalogue window's table: its cells and headers as a screen reader reads them, a
// damaged record shown and marked, the filter as the user types, and sorting by each
// column's value.
#include "conversions/text_field.h"
#include "window_test_support.h"
#include "windows/catalogue_model.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// The column's texts, row by row.
QStringList Column(const QAbstractItemModel& model, int column) {
    // Cells are read through the display role in the model's current row order, so the list
    // reflects the filter and the sort in force.
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// Column 0 holds the record's number in the file, counted from 1, not its row on screen. One list
// therefore tells both which records passed the filter and in what order they stand.
QStringList Numbers(const QAbstractItemModel& model) {
    return Column(model, 0);
}

} // namespace

class TCatalogueModelTest : public QObject {
    Q_OBJECT

  private:
    // Held in an optional so that init can build a new one before each test function and no file
    // carries over from one test to the next.
    std::optional<TTempWorkingFolder> folder_;
    std::unique_ptr<TCatalogueModel> model_;

    // Goes through the file each time: the records are written out first, then the model reads
    // them back by name.
    void Load(const std::vector<TProductRecord>& records) {
        WriteCatalogue(records);
        model_->Load(CatalogueFileName);
    }

  private slots:
    void init() {
        folder_.emplace();
        model_ = std::make_unique<TCatalogueModel>();
    }
    // Undoes init in reverse order: the model goes before the folder whose file it read.
    void cleanup() {
        model_.reset();
        folder_.reset();
    }

    void cellsHeadersAndAccessibleTexts() {
        Load({Product("Редактор", 15, 6, 2005, "Софт", 48), Product("Tool", 1, 1, 1999, "", -3)});
        QCOMPARE(model_->columnCount(), 5);
        QStringList headers;
        for (int column = 0; column < 5; ++column)
            headers.append(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        // The extra parentheses keep the commas inside the braces from splitting the arguments of
        // the QCOMPARE macro.
        QCOMPARE(headers, (QStringList{u"№"_s, u"Название программы"_s, u"Дата выпуска"_s,
                                       u"Разработчик"_s, u"Объем памяти (KB)"_s}));
        QCOMPARE(model_->headerData(2, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                 u"Дата выпуска"_s);
        QStringList first;
        for (int column = 0; column < 5; ++column)
            first.append(model_->index(0, column).data().toString());
        QCOMPARE(first, (QStringList{u"1"_s, u"Редактор"_s, u"15.6.2005"_s, u"Софт"_s, u"48"_s}));
        QCOMPARE(model_->index(1, 4).data().toString(), u"-3"_s);
        // A cell's accessible text puts the column's header before the value, while the header's
        // own accessible text is just its title.
        QCOMPARE(model_->index(0, 2).data(Qt::AccessibleTextRole).toString(),
                 u"Дата выпуска: 15.6.2005"_s);
        // An undamaged record answers these roles with an invalid QVariant, and the damaged-record
        // test relies on the same difference.
        QVERIFY(!model_->index(0, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(!model_->index(0, 1).data(Qt::ToolTipRole).isValid());
    }

    // A date that is no day and a count byte over 15 are shown and marked, never hidden.
    void aDamagedRecordIsShownAndMarked() {
        TRecordBytes bad_date = EncodeRecord(Product("Bad date", 1, 1, 2000, "Dev", 1));
        SetReleaseDate(bad_date, 0.5);
        TRecordBytes bad_length = EncodeRecord(Product("ABCDEFGHIJKLMNO", 1, 1, 2000, "Dev", 2));
        // The byte at NameOffset is the text's length and the letters follow it. The name fills
        // all 15 places, so with a count of 200 the cell must still show exactly those 15 letters
        // and nothing from the bytes beyond them.
        bad_length[record_layout::NameOffset] = std::byte{200};
        TRecordBytes no_number = EncodeRecord(Product("NaN", 1, 1, 2000, "Dev", 3));
        SetReleaseDate(no_number, std::numeric_limits<double>::quiet_NaN());
        // The sound record comes first, so the test also proves that the mark belongs to single
        // rows and not to the whole table.
        WriteAllBytes(CatalogueFileName,
                      CatalogueBytes({EncodeRecord(Product("Fine", 1, 1, 2000, "Dev", 0)), bad_date,
                                      bad_length, no_number}));
        model_->Load(CatalogueFileName);

        QCOMPARE(model_->rowCount(), 4);
        QCOMPARE(model_->index(1, 2).data().toString(), u"не дата (0.5)"_s);
        QCOMPARE(model_->index(2, 1).data().toString(), u"ABCDEFGHIJKLMNO"_s);
        QCOMPARE(model_->index(3, 2).data().toString(), u"не дата (nan)"_s);
        // Columns 0 and 3 are asked although the damage sits in the date (column 2) or the name
        // (column 1): the mark and the spoken warning cover the whole row.
        for (int row = 1; row < 4; ++row) {
            QVERIFY(model_->index(row, 0).data(Qt::BackgroundRole).isValid());
            QVERIFY(model_->index(row, 3)
                        .data(Qt::AccessibleTextRole)
                        .toString()
                        .contains(u"Запись повреждена"_s));
        }
        QCOMPARE(model_->index(2, 0).data(Qt::ToolTipRole).toString(),
                 u"Запись повреждена: длина названия 200 больше 15"_s);
        QVERIFY(!model_->index(0, 0).data(Qt::BackgroundRole).isValid());
    }

    // The fold agrees with Qt's lower case for every letter of the code page.
    void theCaseTableFoldsEveryLetterOfTheCodePage() {
        // Each byte goes to Unicode, is lowered by Qt and comes back to the code page. Byte 0xC0,
        // "А", becomes "а", which is 0xE0, so the table must hold 0xE0 at index 0xC0. Bytes whose
        // lower case has no single byte in the code page are passed over.
        for (int byte = 0; byte < 256; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            const QString text = QString::fromStdString(DecodeWindows1251(one));
            const auto lower = EncodeWindows1251(text.toLower().toStdString());
            if (!lower || lower->size() != 1)
                continue;
            // Where char is signed, 0xE0 would turn into -32 without the cast to unsigned char and
            // would not compare equal to 224.
            QCOMPARE(int(LowerCaseWindows1251[static_cast<std::size_t>(byte)]),
                     int(static_cast<unsigned char>((*lower)[0])));
        }
    }

    void theFilterKeepsNamesAndDevelopersHoldingTheTextCaseIgnored() {
        // Record 2 holds "ред" only in its developer, and record 4 spells "Soft" in Latin letters,
        // so the Cyrillic "СОФТ" must miss it and the Latin "soft" must find it alone.
        Load({Product("Редактор", 1, 1, 2000, "Софт", 1), Product("Calc", 1, 1, 2000, "РЕДСОФТ", 2),
              Product("Ёжик", 1, 1, 2000, "Other", 3),
              Product("Paint", 1, 1, 2000, "MicroSoft", 4)});
        const QList<std::pair<QString, QStringList>> cases{
            {u"ред"_s, {u"1"_s, u"2"_s}},
            {u"СОФТ"_s, {u"1"_s, u"2"_s}},
            {u"soft"_s, {u"4"_s}},
            {u"ёж"_s, {u"3"_s}},
            {u"ЁЖИК"_s, {u"3"_s}},
            {u"нет такого"_s, {}},
            {u"€"_s, {}}, // outside the code page: nothing can hold it
            {u"漢"_s, {}},
            {QString(), {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        };
        // The cases share one model, so each filter replaces the one before. "СОФТ" leaves records
        // 1 and 2, and "soft" must then bring back record 4, which a search among the remaining
        // rows alone would miss.
        for (const auto& [text, numbers] : cases) {
            model_->SetFilter(text);
            QVERIFY2(Numbers(*model_) == numbers, qPrintable(text));
        }
        // Typed a letter at a time, each text extending the one before.
        model_->SetFilter(u"о"_s);
        QCOMPARE(Numbers(*model_), (QStringList{u"1"_s, u"2"_s}));
        // Only "Редактор" holds "ор"; in "РЕДСОФТ" the "о" is followed by "ф", so record 2 drops
        // out.
        model_->SetFilter(u"ор"_s);
        QCOMPARE(Numbers(*model_), QStringList{u"1"_s});
        model_->SetFilter(u"о"_s); // taken back: the rows dropped come again
        QCOMPARE(Numbers(*model_), (QStringList{u"1"_s, u"2"_s}));
    }

    void sortingByEachColumnOrdersByValue_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("№") << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::newRow("name, case ignored") << 1 << QStringList{u"2"_s, u"4"_s, u"1"_s, u"3"_s};
        // Sorted as text the dates would give 4, 2, 3, 1, because "1.1.2010" comes before
        // "10.1.2000". By value 10.1.2000 is first and 1.1.2010 last.
        QTest::newRow("date as a date") << 2 << QStringList{u"2"_s, u"3"_s, u"1"_s, u"4"_s};
        QTest::newRow("developer") << 3 << QStringList{u"3"_s, u"1"_s, u"2"_s, u"4"_s};
        // As text, "100" would come before "20" and "9"; by value the order is -5, 9, 20, 100.
        QTest::newRow("memory as a number") << 4 << QStringList{u"2"_s, u"4"_s, u"3"_s, u"1"_s};
    }

    void sortingByEachColumnOrdersByValue() {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        Load({Product("beta", 9, 1, 2001, "x", 100), Product("Alpha", 10, 1, 2000, "Y", -5),
              Product("Вега", 2, 3, 2000, "a", 20), Product("alpha long", 1, 1, 2010, "Z", 9)});
        model_->sort(column, Qt::AscendingOrder);
        QCOMPARE(Numbers(*model_), ascending);
        model_->sort(column, Qt::DescendingOrder);
        // No column holds two equal values here, so the descending order is exactly the ascending
        // one reversed.
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(Numbers(*model_), descending);
        // The order stays over a filter and over reading the file again.
        model_->SetFilter(u"L"_s); // records 2 and 4
        // Neither the sort nor the filter is set again after this load, so both must survive it.
        // For the name column, descending 3, 1, 4, 2 must shrink to 4, 2.
        model_->Load(CatalogueFileName);
        QStringList kept;
        for (const QString& number : descending)
            if (number == u"2"_s || number == u"4"_s)
                kept.append(number);
        QCOMPARE(Numbers(*model_), kept);
    }
};

QTEST_MAIN(TCatalogueModelTest)
#include "catalogue_model_test.moc"
