// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/Place.h"

#include <gtest/gtest.h>

namespace tally::archive {
namespace {

TEST(Place, ReadsPaths) {
    for (const char* text : {"/data/all.sqlite", "sqlite:/data/all.sqlite"}) {
        const auto place = parsePlace(text);
        ASSERT_TRUE(place) << text;
        EXPECT_EQ(place->engine, Engine::sqlite);
        EXPECT_EQ(place->path, "/data/all.sqlite");
    }
    EXPECT_EQ(parsePlace("all.sqlite")->path, "all.sqlite");
    EXPECT_EQ(parsePlace("C:/data/all.sqlite")->path, "C:/data/all.sqlite");
}

TEST(Place, ReadsServers) {
    const auto place = parsePlace("postgresql://anna@db.example:5433/load%20data");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->engine, Engine::postgresql);
    EXPECT_EQ(place->user, "anna");
    EXPECT_EQ(place->host, "db.example");
    EXPECT_EQ(place->port, 5433);
    EXPECT_EQ(place->database, "load data");
    EXPECT_EQ(place->text(), "postgresql://anna@db.example:5433/load data");
}

TEST(Place, TakesTheUsualPortAndNoUser) {
    const auto place = parsePlace("postgresql://localhost/load");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->port, 5432);
    EXPECT_EQ(place->user, "");
}

TEST(Place, ReadsAddressesOfTheSixthVersion) {
    const auto place = parsePlace("postgresql://anna@[::1]:6000/load");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->host, "::1");
    EXPECT_EQ(place->port, 6000);
    EXPECT_EQ(place->text(), "postgresql://anna@[::1]:6000/load");
}

TEST(Place, RefusesWhatIsNoPlace) {
    for (const char* text :
         {"", "sqlite:", "mysql://anna@host/load", "postgresql://anna@host:5432", "postgresql://anna@host/",
          "postgresql:///load", "postgresql://anna@host:0/load", "postgresql://anna@host:65536/load",
          "postgresql://anna@host:five/load", "postgresql://host/load?sslmode=off", "postgresql://[::1/load"})
        EXPECT_FALSE(parsePlace(text)) << text;
}

TEST(Place, RefusesAPasswordAndNeverShowsIt) {
    for (const char* text : {"postgresql://anna:secret@host/load", "postgresql://anna:secret@host",
                             "postgresql://anna:secret@host:0/load"}) {
        const auto place = parsePlace(text);
        ASSERT_FALSE(place) << text;
        EXPECT_EQ(place.error().message().find("secret"), std::string::npos);
    }
}

} // namespace
} // namespace tally::archive
