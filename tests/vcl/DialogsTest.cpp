/*
 * Exercises the colour and file-open dialogs, from text parsing up to complete Execute calls.
 * Table-driven tests compare the values a dialog computes without opening anything, while the
 * others call Execute and let a queued runner or a callback inside the real Qt dialog answer it.
 * Either kind of answer has to be in place before Execute is called, since the answer is what ends
 * it. Runners, the dialog palette, Qt's custom colours and the WINEPREFIX variable are shared by
 * the whole process, so tests that touch them depend on what was set before. Filter indexes count
 * from 1 throughout, with colour slots and Qt's own lists counting from 0.
 */
#include "../tools/DialogAnswers.h"
#include "VclTestSupport.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>

namespace {

// Description and pattern alternate between the bars, so wave files are filter 1 and all files
// filter 2. The pattern is upper case on purpose: the tests expect it to list bell.wav as well as
// GONG.WAV.
const char* const kWaveFilter = "Wave files (*.wav)|*.WAV|All files (*.*)|*.*";

// Two named colours plus the fourteen letters C to P make sixteen entries, one for each slot. They
// are in slot order with upper-case hex digits, the form the dialog gives back, so a test can
// compare the whole vector.
std::vector<std::string> PresetCustomColors() {
    std::vector<std::string> colors{"ColorA=6699CC", "ColorB=003162"};
    for (char letter = 'C'; letter <= 'P'; ++letter)
        colors.push_back(std::string("Color") + letter + "=FFFFFF");
    return colors;
}

// Creates an empty file, or empties an existing one. The folder must already exist. A failed
// ASSERT leaves only this helper, which has to return void for it; the calling test is marked
// failed but carries on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Qt's dialogs answered by a "user" on a timer, or runners that answer in
// their place.
class DialogsTest : public VclTest {
protected:
    // Runners are static, so they outlive any one dialog. Clearing them here means a test starts
    // with Qt's own dialogs unless it calls AnswerFromQueue.
    DialogsTest() {
        TColorDialog::SetRunner(nullptr);
        TOpenDialog::SetRunner(nullptr);
    }
    // This body runs before the member answers is destroyed, so the runners are withdrawn while
    // the queue they came from still exists.
    ~DialogsTest() override {
        TColorDialog::SetRunner(nullptr);
        TOpenDialog::SetRunner(nullptr);
    }
    // Call it before Execute. From then on neither dialog type shows a Qt window, and each Execute
    // takes the next queued answer.
    void AnswerFromQueue() {
        TColorDialog::SetRunner(answers.ColorRunner());
        TOpenDialog::SetRunner(answers.FileRunner());
    }
    DialogAnswers answers;
};

// Points WINEPREFIX at a prefix of its own for the test's duration.
class ScopedPrefix {
public:
    // The old value is copied into a string before qputenv, because the pointer from getenv need
    // not stay valid once the variable changes.
    ScopedPrefix() {
        if (const char* old = std::getenv("WINEPREFIX"))
            old_ = old;
        qputenv("WINEPREFIX", dir.path().toUtf8());
        // The drives are plain folders named "d:" and "c:", and mkpath creates the missing
        // parents. The mixed-case names give the letter-case rows something to match against.
        QDir(dir.path()).mkpath("dosdevices/d:/Sounds");
        QDir(dir.path()).mkpath("dosdevices/c:/Games/Talvoran/resource");
    }
    // Restores the variable before dir is destroyed and its folder removed, so WINEPREFIX does not
    // go on naming a deleted folder.
    ~ScopedPrefix() {
        if (old_)
            qputenv("WINEPREFIX", old_->c_str());
        else
            qunsetenv("WINEPREFIX");
    }
    QString Path(const QString& relative) const { return dir.path() + "/" + relative; }
    QTemporaryDir dir;

private:
    // Empty when the variable was not set at all, which the destructor treats differently from one
    // set to an empty string.
    std::optional<std::string> old_;
};

// The expected list is compared whole, so the order and number of filters count too.
struct FilterCase {
    const char* name;
    const char* filter;
    std::vector<std::string> expected;
};

// A description keeps its own brackets and the patterns are added after it in a second pair,
// separated by spaces. *.* turns into * because Qt would take the dot literally and leave out
// names such as README. "Anything|" still has a pattern part, though an empty one, and so is kept;
// "Orphan" has no bar after it and is dropped.
const FilterCase kFilterCases[] = {
    {"the sound filter: *.* lists every file",
     kWaveFilter,
     {"Wave files (*.wav) (*.WAV)", "All files (*.*) (*)"}},
    {"several patterns", "Pictures|*.bmp;*.png", {"Pictures (*.bmp *.png)"}},
    {"spaces around patterns", "Pictures| *.bmp ; *.png ", {"Pictures (*.bmp *.png)"}},
    {"a description without patterns is dropped", "Wave files|*.wav|Orphan", {"Wave files (*.wav)"}},
    {"empty patterns list everything", "Anything|", {"Anything (*)"}},
    {"no filter", "", {}},
};

} // namespace

TEST(OpenFilterTest, ThePipeFormBecomesQtNameFilters) {
    for (const auto& c : kFilterCases)
        EXPECT_EQ(ParseOpenFilter(c.filter), c.expected) << c.name;
}

// Only the slots listed in expected are compared, so rows about white slots name a few of them.
struct CustomColorCase {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::pair<int, TColor>> expected; // slot, value; the other slots are white
};

// The slot is the letter's distance from A, so ColorC is slot 2 and ColorP slot 15; ColorQ would
// be 16, one past the end. GG0000 is not hexadecimal, 1234567 has seven digits and ColorD has
// none, which leaves slots 0, 2 and 3 white.
const CustomColorCase kCustomColorCases[] = {
    {"the panel's presets", PresetCustomColors(), {{0, 0x6699CC}, {1, 0x003162}, {15, 0xFFFFFF}}},
    {"entries in any order and letter case",
     {"colorp=000001", "ColorC=0000FF"},
     {{15, 0x000001}, {2, 0x0000FF}}},
    {"malformed entries are white",
     {"ColorA=GG0000", "ColorQ=000000", "ColourB=000000", "ColorC=1234567", "ColorD="},
     {{0, 0xFFFFFF}, {2, 0xFFFFFF}, {3, 0xFFFFFF}}},
    {"no entries", {}, {{0, 0xFFFFFF}, {7, 0xFFFFFF}}},
};

TEST_F(DialogsTest, CustomColourEntriesBecomeSixteenColourValues) {
    for (const auto& c : kCustomColorCases) {
        TColorDialog dialog(nullptr);
        dialog.SetCustomColors(c.entries);
        const std::vector<TColor> values = dialog.CustomColorValues();
        // Must stop the test on failure, because the loop below indexes the vector without
        // checking.
        ASSERT_EQ(values.size(), 16u) << c.name;
        for (const auto& [slot, value] : c.expected)
            EXPECT_EQ(values[static_cast<std::size_t>(slot)], value) << c.name << " slot " << slot;
    }
}

TEST_F(DialogsTest, TheColourRunnerGetsTheRequestAndItsChoiceIsApplied) {
    AnswerFromQueue();
    TColorDialog dialog(nullptr);
    dialog.SetOptions(cdFullOpen | cdAnyColor);
    dialog.SetCustomColors(PresetCustomColors());
    dialog.SetColor(0x006699CC);
    // Answers are taken in the order queued: the first Execute gets the colour, the second gets
    // nullopt, which stands for a cancel.
    answers.QueueColor(0x00112233);
    answers.QueueColor(std::nullopt);

    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), 0x00112233u);
    ASSERT_TRUE(answers.lastColor);
    EXPECT_EQ(answers.lastColor->Color, 0x006699CCu) << "it opened on the colour given";
    EXPECT_EQ(answers.lastColor->CustomColors[1], 0x003162u);
    EXPECT_EQ(answers.lastColor->Options, unsigned{cdFullOpen | cdAnyColor});
    EXPECT_EQ(dialog.CustomColors(), PresetCustomColors()) << "the custom colours the choice kept";

    EXPECT_FALSE(dialog.Execute()) << "cancel";
    // The colour still standing is the one from the first Execute, not the 0x006699CC set at the
    // start.
    EXPECT_EQ(dialog.Color(), 0x00112233u) << "a cancelled dialog changes nothing";
    // An empty queue shows that both Execute calls really reached the runner.
    EXPECT_EQ(answers.Queued(), 0u);
}

TEST_F(DialogsTest, QtsColourDialogOpensOnTheColourAndKeepsTheUsersCustomColoursInTheObject) {
    TColorDialog dialog(nullptr);
    dialog.SetName("ColorDialog1");
    dialog.SetCustomColors(PresetCustomColors());
    // The low byte is red: 0x0000254A is red 4A, green 25, blue 00, which is the QColor expected
    // further down.
    dialog.SetColor(0x0000254A);
    QColor shownWith, firstCustom;
    QString name;
    // Has to exist before Execute, which does not return until the dialog closes. The callback
    // only records what it sees, and the checks follow once Execute is back.
    ModalAnswer<QColorDialog> user([&](QColorDialog* qt) {
        shownWith = qt->currentColor();
        firstCustom = QColorDialog::customColor(0);
        name = qt->objectName();
        // Slot 2 is ColorC, and red 10, green 20, blue 30 is written back with blue first, as
        // 302010.
        QColorDialog::setCustomColor(2, QColor(0x10, 0x20, 0x30)); // the user adds a custom colour
        qt->setCurrentColor(QColor(0xCC, 0x99, 0x66));
        qt->accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(user.answered());
    EXPECT_EQ(name, "ColorDialog1");
    EXPECT_EQ(shownWith, QColor(0x4A, 0x25, 0x00));
    EXPECT_EQ(firstCustom, QColor(0xCC, 0x99, 0x66)) << "ColorA=6699CC is 0x00BBGGRR";
    EXPECT_EQ(dialog.Color(), 0x006699CCu);
    ASSERT_EQ(dialog.CustomColors().size(), 16u);
    EXPECT_EQ(dialog.CustomColors()[0], "ColorA=6699CC");
    EXPECT_EQ(dialog.CustomColors()[2], "ColorC=302010");
    EXPECT_EQ(dialog.CustomColors()[15], "ColorP=FFFFFF");

    // Another program's use of Qt's shared custom colours does not reach ours.
    QColorDialog::setCustomColor(2, Qt::black);
    // Slot 2 of Qt's shared list is black by now, so reading 10 20 30 here means the dialog put
    // its own entries back before opening.
    ModalAnswer<QColorDialog> again([&](QColorDialog* qt) {
        firstCustom = QColorDialog::customColor(2);
        qt->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(firstCustom, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(dialog.Color(), 0x006699CCu);
}

// A row gives the two properties that decide the folder, then the folder and bare file name the
// request should carry.
struct OpenRequestCase {
    const char* name;
    std::string fileName;
    std::string initialDir;
    QString directory; // relative to the prefix; "~" the home folder, "/..." absolute
    std::string selected;
};

TEST_F(DialogsTest, WhereTheOpenDialogOpens) {
    ScopedPrefix prefix;
    // The file has to exist for the letter-case row: BELL.WAV is expected to come back as
    // bell.wav, the spelling on disk.
    Touch(prefix.Path("dosdevices/d:/Sounds/bell.wav"));
    // A folder within the file name wins over the initial directory, as the first row shows by
    // setting both. A bare name has no folder, so the initial directory decides, and the home
    // folder is used when that is empty too.
    const OpenRequestCase cases[] = {
        {"a native full path opens its folder on the file", "/tmp/x/bell.wav", "/somewhere/else", "/tmp/x",
         "bell.wav"},
        {"a DOS path opens its folder inside the prefix", "D:\\Sounds\\bell.wav", "", "dosdevices/d:/Sounds",
         "bell.wav"},
        {"DOS components match whatever their letter case", "d:\\SOUNDS\\BELL.WAV", "",
         "dosdevices/d:/Sounds", "bell.wav"},
        {"a name alone opens the initial directory", "bell.wav", "D:\\Sounds", "dosdevices/d:/Sounds",
         "bell.wav"},
        {"an empty name opens the initial directory", "", "C:\\Games\\Talvoran\\resource",
         "dosdevices/c:/Games/Talvoran/resource", ""},
        // Not the folder the clock happened to be started from.
        {"nothing set opens the home folder", "", "", "~", ""},
        {"a name alone and no initial directory opens the home folder", "bell.wav", "", "~", "bell.wav"},
    };
    for (const auto& c : cases) {
        TOpenDialog dialog(nullptr);
        dialog.SetFileName(c.fileName);
        dialog.SetInitialDir(c.initialDir);
        dialog.SetFilter(kWaveFilter);
        // Builds the request without opening a dialog, so neither a runner nor a modal answer is
        // needed.
        const TOpenDialog::Request request = dialog.MakeRequest();
        // Turns the table's shorthand into a full path: "~" becomes the home folder, a leading
        // slash is kept as it is, and the rest is placed under the temporary prefix.
        QString expected = c.directory;
        if (expected == QLatin1String("~"))
            expected = QDir::homePath();
        else if (!expected.startsWith('/'))
            expected = prefix.Path(expected);
        EXPECT_EQ(QString::fromStdString(request.Directory), expected) << c.name;
        EXPECT_EQ(request.SelectedFile, c.selected) << c.name;
    }
}

TEST_F(DialogsTest, TheOpenDialogsOptionsAndFilterChoiceReachTheRequest) {
    TOpenDialog dialog(nullptr);
    EXPECT_EQ(dialog.Options(), unsigned{ofHideReadOnly | ofEnableSizing}) << "the defaults";
    EXPECT_EQ(dialog.FilterIndex(), 1);
    dialog.SetFilter(kWaveFilter);
    dialog.SetOptions(dialog.Options() | ofFileMustExist);
    // The filter has two entries, so 7 is out of range and the request falls back to 1, while 2
    // further down is passed through unchanged.
    dialog.SetFilterIndex(7);
    TOpenDialog::Request request = dialog.MakeRequest();
    EXPECT_TRUE(request.FileMustExist);
    EXPECT_EQ(request.FilterIndex, 1) << "a filter index beyond the list is the first";
    EXPECT_EQ(request.Title, "Open");
    dialog.SetFilterIndex(2);
    EXPECT_EQ(dialog.MakeRequest().FilterIndex, 2);
}

TEST_F(DialogsTest, TheOpenRunnerGetsTheRequestAndItsChoiceIsApplied) {
    AnswerFromQueue();
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kWaveFilter);
    dialog.SetFileName("D:\\Sounds\\bell.wav");
    // Out of range on purpose. The request corrects it, but after a cancel the property must still
    // read 9, so building a request may not write the correction back.
    dialog.SetFilterIndex(9);
    answers.QueueFile(std::nullopt);
    // The second argument is the filter the user chose; the next answer omits it to stand for a
    // runner that reports none.
    answers.QueueFile(std::string("/home/player/gong.wav"), 2);
    answers.QueueFile(std::string("/home/player/bell.wav"));

    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "D:\\Sounds\\bell.wav") << "cancel keeps the file name";
    EXPECT_EQ(dialog.FilterIndex(), 9) << "and the filter";
    ASSERT_TRUE(answers.lastFile);
    EXPECT_EQ(answers.lastFile->SelectedFile, "bell.wav");

    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/home/player/gong.wav");
    EXPECT_EQ(dialog.FilterIndex(), 2);

    // Set out of range again so that the final 1 can only come from the corrected request, not
    // from the 2 left by the previous choice.
    dialog.SetFilterIndex(9);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FilterIndex(), 1) << "no filter chosen: the one the dialog opened with";
}

TEST_F(DialogsTest, WithNoFolderOfItsOwnTheOpenDialogOpensWhereItsLastFileWasChosen) {
    AnswerFromQueue();
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kWaveFilter);
    answers.QueueFile(std::string("/home/player/sounds/gong.wav"));
    answers.QueueFile(std::nullopt);
    answers.QueueFile(std::nullopt);
    ASSERT_TRUE(dialog.Execute());
    ASSERT_EQ(answers.lastFile->Directory, QDir::homePath().toStdString()) << "before the first choice";

    // The accepted choice left a full path in the file name, and its folder would decide by
    // itself. With the name emptied, only the remembered folder can lead to /home/player/sounds.
    dialog.SetFileName("");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(answers.lastFile->Directory, "/home/player/sounds");
    // A folder the program names still comes first.
    dialog.SetInitialDir("/usr/share/sounds");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(answers.lastFile->Directory, "/usr/share/sounds");
}

TEST_F(DialogsTest, QtsFileDialogListsWaveFilesWhateverTheirCaseAndKeepsTheConfirmedFilter) {
    QTemporaryDir folder;
    for (const char* name : {"bell.wav", "GONG.WAV", "notes.txt", "README"})
        Touch(folder.path() + "/" + name);

    TOpenDialog dialog(nullptr);
    dialog.SetName("OpenDialog1");
    dialog.SetFilter(kWaveFilter);
    dialog.SetOptions(dialog.Options() | ofFileMustExist);
    dialog.SetFileName((folder.path() + "/bell.wav").toStdString());

    // Reads the rows of the dialog's file system model, meaning what passes the current filter.
    // The sort is case-sensitive and puts capitals first, hence GONG.WAV before bell.wav in the
    // expected lists.
    auto listed = [](QFileDialog* qt, const QString& dir) {
        QStringList names;
        auto* model = qt->findChild<QFileSystemModel*>();
        if (!model)
            return names;
        const QModelIndex root = model->index(dir);
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        names.sort();
        return names;
    };
    QString openedIn, preselected, filterShown, name;
    QStringList waves, everything;
    ModalAnswer<QFileDialog> user([&](QFileDialog* qt) {
        name = qt->objectName();
        openedIn = qt->directory().absolutePath();
        preselected = qt->selectedFiles().value(0);
        if (auto* combo = qt->findChild<QComboBox*>("fileTypeCombo"))
            filterShown = combo->currentText();
        // The model fills in the background, so rows appear some time after the dialog opens.
        WaitFor([&] { return listed(qt, folder.path()).size() >= 2; });
        // The wait above ends as soon as two rows are there. The pause gives a wrongly listed
        // third file, such as notes.txt, time to show up.
        QTest::qWait(100);
        waves = listed(qt, folder.path());
        // Qt counts name filters from 0, so entry 1 is "All files" and comes back as FilterIndex
        // 2.
        qt->selectNameFilter(qt->nameFilters().at(1));
        WaitFor([&] { return listed(qt, folder.path()).size() >= 4; });
        everything = listed(qt, folder.path());
        qt->findChild<QLineEdit*>("fileNameEdit")->setText("README"); // typed by the user
        // QFileDialog makes accept protected, so the call goes through QDialog, where it is
        // public. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(qt)->accept();                          // the Open button
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(name, "OpenDialog1");
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(preselected, folder.path() + "/bell.wav");
    EXPECT_EQ(filterShown, "Wave files (*.wav)");
    EXPECT_EQ(waves, (QStringList{"GONG.WAV", "bell.wav"}));
    EXPECT_EQ(everything, (QStringList{"GONG.WAV", "README", "bell.wav", "notes.txt"}))
        << "*.* lists a file without a dot too";
    EXPECT_EQ(dialog.FileName(), (folder.path() + "/README").toStdString()) << "the full path";
    EXPECT_EQ(dialog.FilterIndex(), 2);

    // The next use opens with the filter last confirmed; a cancel keeps it.
    ModalAnswer<QFileDialog> cancel([&](QFileDialog* qt) {
        // The dialog first opened on filter 1, so finding "All files" here shows that the
        // confirmed index 2 was used for the new request.
        filterShown = qt->findChild<QComboBox*>("fileTypeCombo")->currentText();
        qt->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(filterShown, "All files (*.*)");
    EXPECT_EQ(dialog.FileName(), (folder.path() + "/README").toStdString());
}

TEST_F(DialogsTest, QtsFileDialogsColumnsShowTheirWholeTextAtEveryWidth) {
    QTemporaryDir folder;
    // The long name competes with the other columns for width, and 44 KB of content gives the size
    // column a text longer than that of an empty file.
    QFile big(folder.path() + "/a-rather-long-name-for-a-graveyard-bell.wav");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(44 * 1024, '\0'));
    // Closing flushes the data, so the dialog sees the full size.
    big.close();

    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kWaveFilter);
    dialog.SetInitialDir(folder.path().toStdString());
    std::vector<std::string> cut;
    ModalAnswer<QFileDialog> user([&](QFileDialog* qt) {
        auto* list = qt->findChild<QTreeView*>("treeView");
        auto* model = qt->findChild<QFileSystemModel*>();
        ASSERT_TRUE(list && model);
        WaitFor([&] { return model->rowCount(model->index(folder.path())) == 1; });
        // Going wide, narrow and wide again also checks that columns squeezed at 700 recover their
        // width.
        for (int width : {1248, 700, 1248}) {
            qt->resize(width, 500);
            QTest::qWait(50); // the header lays out on the next pass of the event loop
            QHeaderView* header = list->header();
            int used = 0;
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                used += header->sectionSize(column);
                // The file's size, type and date, with the view's margins.
                const QString text = list->model()->index(0, column, list->rootIndex()).data().toString();
                // The name column may be cut short, so it is left out here and only has to keep a
                // third of the view, checked below. The others need their text width plus 6
                // pixels.
                if (column > 0 &&
                    header->sectionSize(column) < list->fontMetrics().horizontalAdvance(text) + 6)
                    cut.push_back(std::to_string(width) + ": " + text.toStdString() + " in " +
                                  std::to_string(header->sectionSize(column)) + " for " +
                                  std::to_string(list->fontMetrics().horizontalAdvance(text)));
            }
            EXPECT_GE(used, list->viewport()->width() - 2) << width << ": the columns fill the list";
            EXPECT_GE(header->sectionSize(0), list->viewport()->width() / 3) << width << ": the name column";
        }
        qt->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(user.answered());
    // The message is evaluated only when the check fails, so front is not called on an empty
    // vector.
    EXPECT_TRUE(cut.empty()) << cut.front();
}

TEST_F(DialogsTest, QtsFileDialogRefusesANameThatDoesNotExistWhenTheFileMustExist) {
    QTemporaryDir folder;
    Touch(folder.path() + "/bell.wav");
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kWaveFilter);
    dialog.SetOptions(dialog.Options() | ofFileMustExist);
    dialog.SetInitialDir(folder.path().toStdString());
    bool stillOpen = false;
    bool warned = false;
    ModalAnswer<QFileDialog> user([&](QFileDialog* qt) {
        // Set up before accept, because the warning opens inside that call and blocks it until the
        // box is closed.
        ModalAnswer<QMessageBox> warning([&](QMessageBox* box) {
            warned = true;
            box->accept();
        });
        qt->findChild<QLineEdit*>("fileNameEdit")->setText("missing.wav");
        static_cast<QDialog*>(qt)->accept(); // the Open button
        // Has to be read before reject, which hides the dialog in any case.
        stillOpen = qt->isVisible();
        qt->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(warned);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(DialogsTest, AnOpenDialogOnADosPathOpensInThePrefixFolder) {
    ScopedPrefix prefix;
    Touch(prefix.Path("dosdevices/d:/Sounds/bell.wav"));
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kWaveFilter);
    dialog.SetFileName("D:\\Sounds\\bell.wav");
    QString openedIn;
    ModalAnswer<QFileDialog> user([&](QFileDialog* qt) {
        openedIn = qt->directory().absolutePath();
        qt->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(openedIn, QDir(prefix.Path("dosdevices/d:/Sounds")).absolutePath());
    // After a cancel the property keeps its DOS spelling; the translated folder is used for
    // opening only.
    EXPECT_EQ(dialog.FileName(), "D:\\Sounds\\bell.wav");
}

// A program's own colours reach Qt's dialogs and every control in them while
// it gives them; without them the dialogs keep the desktop's.
TEST_F(DialogsTest, QtsDialogsTakeTheProgramsPaletteWhileItGivesOneElseTheDesktops) {
    // The two-colour constructor takes the button colour, then the window colour, and derives the
    // rest. Base and Text are set explicitly so the expected field colours are known.
    QPalette dark(QColor(0x40, 0x38, 0x30), QColor(0x20, 0x18, 0x10));
    dark.setColor(QPalette::Base, QColor(0x10, 0x0C, 0x08));
    dark.setColor(QPalette::Text, QColor(0xE8, 0xE0, 0xD8));
    // Copied before the first UseDialogPalette call, so it holds the desktop's colours whatever
    // that call changes.
    const QPalette desktop = QApplication::palette();
    // What a dialog and one of its fields show: window, field, field's text.
    using Seen = std::vector<QColor>;
    // Uses EXPECT because ASSERT cannot be used in a lambda that returns a value. Without a field
    // the invalid colours stand in, and the comparison in the loop fails instead of a null pointer
    // being followed.
    const auto seenIn = [](QDialog* qt) {
        const auto* field = qt->findChild<QLineEdit*>();
        EXPECT_NE(field, nullptr);
        return Seen{qt->palette().color(QPalette::Window),
                    field ? field->palette().color(QPalette::Base) : QColor(),
                    field ? field->palette().color(QPalette::Text) : QColor()};
    };
    const Seen darkSeen{dark.color(QPalette::Window), dark.color(QPalette::Base), dark.color(QPalette::Text)};
    const Seen desktopSeen{desktop.color(QPalette::Window), desktop.color(QPalette::Base),
                           desktop.color(QPalette::Text)};
    // If both sets were equal, the loop could not tell which palette a dialog had taken.
    ASSERT_NE(darkSeen, desktopSeen);

    // The order matters: the second pass shows that withdrawing a palette brings the desktop's
    // colours back, and it leaves none set for later tests.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a palette given" : "none given");
        UseDialogPalette(given ? std::optional<QPalette>(dark) : std::nullopt);
        Seen colourDialog, fileDialog;
        ModalAnswer<QColorDialog> colours([&](QColorDialog* qt) {
            colourDialog = seenIn(qt);
            qt->reject();
        });
        TColorDialog(nullptr).Execute();
        ModalAnswer<QFileDialog> files([&](QFileDialog* qt) {
            fileDialog = seenIn(qt);
            qt->reject();
        });
        TOpenDialog(nullptr).Execute();
        EXPECT_EQ(colourDialog, given ? darkSeen : desktopSeen);
        EXPECT_EQ(fileDialog, given ? darkSeen : desktopSeen);
    }
}
