/*
 * Tests the position-dependent shift that hides a level's secret message, and the check that a
 * message's scrambled form can stand as one line of a level file. It also tests the level file
 * names built from a prefix, a number and an extension, the number read back from such a name, and
 * the names of the four skill levels.
 */
#include <gtest/gtest.h>

#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/levels/Scramble.h"

namespace sortwhirl {
namespace {

TEST(Scramble, ShiftsByPosition) {
    EXPECT_EQ(Scramble("abc", true), "QRS");
    EXPECT_EQ(Scramble("n", true), "^");
    EXPECT_EQ(Scramble("QRS", false), "abc");
    EXPECT_EQ(Scramble("^", false), "n");
    EXPECT_EQ(Scramble("", true), "");
    // Positions 4 to 7 move one less: "aaaa" -> "QQQR".
    EXPECT_EQ(Scramble("aaaa", true), "QQQR");
}

// Eight rounds of all 256 byte values put each value at many positions; encoding then decoding
// must give the text back even where shifted codes leave 0 to 255, and ScrambleStaysInRange must
// report that this text does not stay in range.
TEST(Scramble, DecodingGivesBackEveryTextEvenWhenCodesWrap) {
    std::string all;
    for (int round = 0; round < 8; ++round)
        for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(Scramble(Scramble(all, true), false), all);
    EXPECT_FALSE(ScrambleStaysInRange(all, true));
}

// A message fits only if every scrambled byte stays within 0 to 255 and none becomes NUL, CR or
// LF, any of which would break the single line it is written on.
TEST(Scramble, SecretMessageFitsFileWhenItsScrambledFormIsOneClearLine) {
    struct Case {
        std::string message;
        bool fits;
    };
    const Case cases[] = {
        {"abc", true},
        {"n", true},
        {" ", true},                             // 32 - 16 = 16
        {std::string(1, '\x0f'), false},         // below 0
        {std::string(1, '\x1d'), false},         // CR
        {std::string(1, '\x1a'), false},         // LF
        {std::string(1, '\x10'), false},         // NUL
        {"abcd\x1c", false},                     // position 5 moves by 15: CR
        {std::string(67, 'a') + "\xfe", true},   // 254 + 1
        {std::string(67, 'a') + "\xff", false},  // 255 + 1
        {std::string(63, 'a') + "\r", false},    // position 64 does not move
        {std::string(67, 'a') + "\r", true},     // position 68 moves CR to 14
    };
    for (const auto& c : cases) EXPECT_EQ(SecretMessageFitsFile(c.message), c.fits) << c.message.size();
}

TEST(LevelFileNames, PrefixNumberAndExtension) {
    EXPECT_EQ(FilePrefix(false), "Duze");
    EXPECT_EQ(FilePrefix(true), "Demo");
    EXPECT_EQ(LevelFileNameFor("Duze", 0, ".lev"), "Duze0000.lev");
    EXPECT_EQ(LevelFileNameFor("Duze", 12, ".sav"), "Duze0012.sav");
    EXPECT_EQ(LevelFileNameFor("Demo", 1, ".lev"), kDemoLevelFileName);
    // Numbers are padded with zeros to four digits, and a longer number is written in full.
    EXPECT_EQ(LevelFileNameFor("Duze", 9999, ".rec"), "Duze9999.rec");
    EXPECT_EQ(LevelFileNameFor("Duze", 12345, ".lev"), "Duze12345.lev");
}

TEST(LevelFileNames, NumberFromName) {
    EXPECT_EQ(LevelNumberFromFileName("Duze0012.lev"), 12);
    EXPECT_EQ(LevelNumberFromFileName("Duze1234.lev"), 1234);
    EXPECT_EQ(LevelNumberFromFileName("Demo0001.lev"), 1);
    // A name whose four number characters are not all digits, or that is too short to hold them,
    // gives -1.
    EXPECT_EQ(LevelNumberFromFileName("Duze00x2.lev"), -1);
    EXPECT_EQ(LevelNumberFromFileName("Duze12"), -1);
}

TEST(SkillNames, FourNamesAndBeginnerForAnythingElse) {
    EXPECT_EQ(SkillName(0), "Beginner");
    EXPECT_EQ(SkillName(1), "Intermediate");
    EXPECT_EQ(SkillName(2), "Advanced");
    EXPECT_EQ(SkillName(3), "Expert");
    EXPECT_EQ(SkillName(4), "Beginner");
    EXPECT_EQ(SkillName(-1), "Beginner");
}

}  // namespace
}  // namespace sortwhirl
