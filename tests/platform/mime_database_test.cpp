#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/shared_mime_database.h"
#include "support/temp_dir.h"

namespace zuk {
namespace {

TEST(MimeGlobs, SimpleExtensionPatternsWithTheHeaviestFirstType) {
    const auto types = ParseMimeGlobs(
        "# update-mime-database command. DO NOT EDIT!\n"
        "50:audio/mp2:*.mp2\n"
        "50:video/mpeg:*.mp2\n"
        "20:video/x-low:*.mpg\n"
        "50:video/mpeg:*.MPG:cs\n"
        "50:text/x-readme:README*\n"
        "50:text/x-glob:*.[ch]\n"
        "x:bad/weight:*.bad\n"
        "50::*.empty\n"
        "10:audio/x-last:*.ogg");
    EXPECT_EQ(types, (SystemFileTypes{
                         {".mp2", "audio/mp2"}, {".mpg", "video/mpeg"}, {".ogg", "audio/x-last"}}));
}

TEST(SharedMimeDatabase, UpdateBuildsTheDatabaseOfAPackage) {
    test::TempDir dir;
    dir.write("mime/packages/x.xml",
              "<?xml version=\"1.0\"?>\n<mime-info "
              "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<mime-type type=\"audio/x-test-list\"><glob pattern=\"*.tst\"/></mime-type>\n"
              "<mime-type type=\"video/x-test-sniffed\"><magic><match type=\"string\" "
              "value=\"TST\" offset=\"0\"/></magic></mime-type>\n"
              "</mime-info>\n");
    SharedMimeDatabase database({dir.file("mime/"), dir.file("nothing/")});
    EXPECT_TRUE(database.extensionTypes().empty());
    EXPECT_EQ(database.update(dir.file("mime/")), std::nullopt);
    EXPECT_EQ(database.extensionTypes(), (SystemFileTypes{{".tst", "audio/x-test-list"}}));
    EXPECT_TRUE(database.knows("audio/x-test-list"));
    EXPECT_TRUE(database.knows("video/x-test-sniffed"));  // known by its content alone
    EXPECT_FALSE(database.knows("audio/x-test"));
}

TEST(SharedMimeDatabase, AMissingUpdateToolIsReportedByName) {
    test::TempDir dir;
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", dir.path().c_str(), 1);
    const auto problem = SharedMimeDatabase({}).update(dir.file("mime/"));
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("update-mime-database"), std::string::npos);
}

}  // namespace
}  // namespace zuk
