// The manual page against the program it describes: every option the help
// lists and every item of the clock's menu has an entry of its own, and the
// page describes nothing the program no longer has.

#include "ClockFixture.h"
#include "CommandLine.h"

#include <algorithm>
#include <regex>
#include <set>

namespace {

// The tagged paragraphs (".TP" then ".B <tag>") of one section or subsection
// of the page's source, with roff's "\-" read as "-".
std::set<std::string> TaggedEntries(const std::string& page, const std::string& heading) {
    std::istringstream lines(page);
    std::string line;
    bool inside = false;
    bool tagNext = false;
    std::set<std::string> tags;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH ", 0) == 0 || line.rfind(".SS ", 0) == 0) {
            inside = line.substr(4) == heading;
            continue;
        }
        if (!inside)
            continue;
        if (tagNext && line.rfind(".B ", 0) == 0)
            tags.insert(std::regex_replace(line.substr(3), std::regex(R"(\\-)"), "-"));
        tagNext = line == ".TP";
    }
    return tags;
}

std::string ManualPageSource() {
    std::ifstream in(TALVORAN_MANUAL_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ManualPage : public ClockFixture {};

TEST_F(ManualPage, DescribesEveryOptionOfTheHelpAndNothingElse) {
    const char* const argv[] = {"talvoran-clock", "--help"};
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine(2, argv, out, err), 0);
    const std::string help = out.str();
    std::set<std::string> options;
    const std::regex option(R"(--[a-z]+(-[a-z]+)*)");
    for (auto found = std::sregex_iterator(help.begin(), help.end(), option); found != std::sregex_iterator();
         ++found)
        options.insert(found->str());
    ASSERT_EQ(options,
              (std::set<std::string>{"--click-through", "--export-alarms", "--help", "--import-alarms",
                                     "--json", "--status", "--text", "--version"}))
        << help;
    EXPECT_EQ(TaggedEntries(ManualPageSource(), "OPTIONS"), options);
}

TEST_F(ManualPage, DescribesEveryItemOfTheClocksMenuAndNothingElse) {
    StartClock();
    std::set<std::string> captions;
    const TMenuItem* menu = Form1->PopupMenu1->Items();
    for (int index = 0; index < menu->Count(); ++index) {
        const TMenuItem* item = menu->Items(index);
        if (item->IsLine())
            continue;
        std::string caption = item->Caption();
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        captions.insert(caption);
    }
    ASSERT_GE(captions.size(), 6u);
    EXPECT_EQ(TaggedEntries(ManualPageSource(), "The menu"), captions);
}

} // namespace
