// The logging categories: warnings and notes always, debug lines only when
// the logging rules ask, for each category alone.

#include "LogCategories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the function that yields a category, not the category itself, so each check goes through
// the same call that qCDebug makes.
struct Category {
    const QLoggingCategory& (*Get)();
    std::string Name;
};

const std::vector<Category>& AllCategories() {
    static const std::vector<Category> all = {
        {lcRegistry, "talvoran.registry"},       {lcSounds, "talvoran.sounds"},
        {lcSettings, "talvoran.settings"},       {lcSound, "talvoran.sound"},
        {lcPreferences, "talvoran.preferences"}, {lcNotifications, "talvoran.notifications"},
    };
    return all;
}

TEST(LogCategories, EachIsQuietUntilTheRulesAskForItsDebugLines) {
    for (const Category& category : AllCategories()) {
        SCOPED_TRACE(category.Name);
        EXPECT_EQ(category.Get().categoryName(), category.Name);
        EXPECT_FALSE(category.Get().isDebugEnabled());
        EXPECT_TRUE(category.Get().isInfoEnabled());
        EXPECT_TRUE(category.Get().isWarningEnabled());
    }

    // Rules set here replace those set by the last call and take effect at once. talvoran.sound
    // must stay quiet: its name is only the start of the one in the rule, and a rule without a
    // wildcard matches whole names.
    QLoggingCategory::setFilterRules(QStringLiteral("talvoran.sounds.debug=true"));
    for (const Category& category : AllCategories())
        EXPECT_EQ(category.Get().isDebugEnabled(), category.Name == "talvoran.sounds") << category.Name;

    QLoggingCategory::setFilterRules(QStringLiteral("talvoran.*.debug=true"));
    for (const Category& category : AllCategories())
        EXPECT_TRUE(category.Get().isDebugEnabled()) << category.Name;
    // Filter rules hold for the whole process, so the ones set here must not outlast this test.
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
