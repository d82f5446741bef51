// SPDX-License-Identifier: GPL-3.0-or-later
// What the archive's window says when there is no archive, or none that can be used.
#include "FormDesk.h"

#include <QElapsedTimer>
#include <sys/stat.h>

namespace tally {
namespace {

using testing::FormDesk;
using testing::Sample;

struct ArchiveTrouble : FormDesk {};

TEST_F(ArchiveTrouble, MakesAnArchiveWhereThereIsNone) {
    openForm();
    ASSERT_TRUE(comes([this] { return noticeButton("Make an Archive Here") != nullptr; }));
    EXPECT_EQ(notices(), "There is no archive\n" + archives.place.path + "\n");
    EXPECT_FALSE(std::filesystem::exists(archives.place.path));
    noticeButton("Make an Archive Here")->click();
    EXPECT_TRUE(
        comes([this] { return state() == "The archive is empty. Add files, or a folder of recordings."; }));
    EXPECT_EQ(notices(), "");
    EXPECT_TRUE(std::filesystem::exists(archives.place.path));
}

TEST_F(ArchiveTrouble, SaysThatAFileIsOfAnotherProgramAndLeavesItAlone) {
    folder.write("archive.sqlite", "a letter");
    openForm();
    ASSERT_TRUE(comes([this] { return !notices().empty(); }));
    EXPECT_TRUE(notices().starts_with("This is no archive but a file or database of another program"));
    EXPECT_EQ(noticeButton("Make an Archive Here"), nullptr);
    EXPECT_EQ(folder.read(folder.path("archive.sqlite")), "a letter");
}

TEST_F(ArchiveTrouble, NeverWaitsForAServerThatDoesNotAnswer) {
    archives.delay = 1500;
    archives.outOfReach = true;
    QElapsedTimer timer;
    timer.start();
    openForm();
    type("searchWords", "maple");
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(state(), "Opening the archive...");
    ASSERT_TRUE(comes([this] { return notices().starts_with("The archive's server is out of reach"); }));
    // The server is back.
    archives.outOfReach = false;
    archives.delay = 0;
    keep({Sample()});
    ASSERT_NE(noticeButton("Try Again"), nullptr);
    noticeButton("Try Again")->click();
    EXPECT_TRUE(comes([this] { return rows() == 1; }));
    EXPECT_EQ(notices(), "");
}

TEST_F(ArchiveTrouble, GoesToAnotherPlaceAndKeepsIt) {
    openForm();
    ASSERT_TRUE(comes([this] { return !notices().empty(); }));
    const std::string other = folder.path("other.sqlite");
    prompt.inputs.push_back("postgresql://me:secret@host/load");
    click("archiveChoosePlace");
    EXPECT_NE(prompt.texts().at(0).find("password"), std::string::npos);
    EXPECT_EQ(choice->place().text(), archives.place.text());
    prompt.inputs.push_back(other);
    click("archiveChoosePlace");
    EXPECT_EQ(settings.get("Archive", "place"), other);
    EXPECT_TRUE(comes([&] { return notices().find(other) != std::string::npos; }));
    EXPECT_EQ(find<QLabel>("archivePlace").text().toStdString(), other);
}

TEST_F(ArchiveTrouble, SaysThatARecordingIsNotWhatWasAdded) {
    keep({Sample()});
    openForm();
    ASSERT_TRUE(comes([this] { return rows() == 1; }));
    {
        Connection connection(archives.place, Connection::Mode::write);
        connection.execute("UPDATE body SET bytes = x'00'");
    }
    select({0});
    click("archiveOpen");
    EXPECT_TRUE(comes([this] { return !notices().empty(); }));
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace tally
