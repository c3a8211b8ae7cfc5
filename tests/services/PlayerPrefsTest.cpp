/*
 * Exercises the key-value store through its static interface and through the files it leaves
 * behind. Setters change a table in memory, Flush writes it to the plain or the encrypted file,
 * and Reload drops it so that the next access reads from disk again. Tests therefore write a file
 * and then ask for a value, or flush, restart and read back. The encrypted file takes precedence
 * on reading, a successful write leaves just one of the two files, and content that could not be
 * read is moved aside or left alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/SaveStatus.h"
#include "services/PlayerPrefs.h"
#include "services/PlayerPrefsCipher.h"

using engine::LogLevel;
using Utilities::PlayerPrefs;
namespace Cipher = Utilities::PrefsCipher;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The harness is a member, so its data folder is ready before this body runs and outlives the
  // destructor's body. Reloading at both ends keeps one test's table from reaching the next.
  PlayerPrefsTest() { PlayerPrefs::Reload(); }
  ~PlayerPrefsTest() override { PlayerPrefs::Reload(); }

  std::string plain() const { return h.dataFolder() + "/PlayerPrefs.txt"; }
  std::string secure() const { return h.dataFolder() + "/AdvancedPlayerPrefs.txt"; }
  std::string Read(const std::string& path) const { return engine::ReadWholeFile(path).value_or("<missing>"); }
  void Write(const std::string& path, std::string_view text) const {
    ASSERT_TRUE(engine::WriteFileAtomically(path, text));
  }
  // What a fresh process would see.
  void Restart() const { PlayerPrefs::Reload(); }

  engine::Harness h;
};

TEST_F(PlayerPrefsTest, KeysAndValuesWithSeparatorsAndBackslashesRoundTrip) {
  const std::vector<std::string> texts = {";",      ":",        "\\",        " ; ",      " : ",  "a\\;b", "\\:",
                                          "\\\\;",  "end\\",    "",          " ",        "x : 1 : System.Int32",
                                          " ; ; ", "semi;colon:mix\\ed", "\xC3\xBC\xE6\x97\xA5", "\\ : \\ ; \\"};
  auto valueKey = [](size_t i) {
    std::string key = "v";
    return key += std::to_string(i);
  };
  // Every text is tried both as a key and as a value. With 16 texts, the key texts[0] holds
  // texts[15] and so on, so none is paired with itself, and v0 to v15 hold the texts in order.
  for (size_t i = 0; i < texts.size(); ++i) {
    PlayerPrefs::SetString(texts[i], texts[texts.size() - 1 - i]);
    PlayerPrefs::SetString(valueKey(i), texts[i]);
  }
  PlayerPrefs::Flush();
  Restart();
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(PlayerPrefs::GetString(texts[i]), texts[texts.size() - 1 - i]) << "key '" << texts[i] << "'";
    EXPECT_EQ(PlayerPrefs::GetString(valueKey(i)), texts[i]);
  }
  EXPECT_EQ(h.log().Count(LogLevel::Error) + h.log().Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, WritesTheDocumentedTextForEveryType) {
  struct Case {
    void (*set)();
    const char* file;
  };
  // An entry is key, value and type tag joined by " : ", and entries are joined by " ; ".
  // Separator characters and backslashes inside a key or value get a backslash, so "k;" becomes
  // "k\;". Floats are rounded to seven significant digits: 1234567.9 is written as 1234568.
  const Case cases[] = {
      {[] { PlayerPrefs::SetBool("AudioEnable", true); PlayerPrefs::SetInt("LevelStar-3", 2); },
       "AudioEnable : True : System.Boolean ; LevelStar-3 : 2 : System.Int32"},
      {[] { PlayerPrefs::SetString("name", ""); }, "name :  : System.String"},
      {[] { PlayerPrefs::SetInt("i", -2147483647 - 1); }, "i : -2147483648 : System.Int32"},
      {[] { PlayerPrefs::SetLong("l", 9007199254740993LL); }, "l : 9007199254740993 : System.Int64"},
      {[] { PlayerPrefs::SetFloat("f", 0.1f); }, "f : 0.1 : System.Single"},
      {[] { PlayerPrefs::SetFloat("f", 1e10f); }, "f : 1E+10 : System.Single"},
      {[] { PlayerPrefs::SetFloat("f", 1.5e-5f); }, "f : 1.5E-05 : System.Single"},
      {[] { PlayerPrefs::SetFloat("f", 1234567.9f); }, "f : 1234568 : System.Single"},
      {[] { PlayerPrefs::SetBool("b", false); }, "b : False : System.Boolean"},
      {[] { PlayerPrefs::SetString("k;", "v:\\"); }, "k\\; : v\\:\\\\ : System.String"},
      // A setter of another type replaces the entry and its tag.
      {[] { PlayerPrefs::SetInt("x", 4); PlayerPrefs::SetBool("x", true); }, "x : True : System.Boolean"},
      // Inserting getters write what they return.
      {[] { PlayerPrefs::GetInt("x", 5); }, "x : 5 : System.Int32"},
      // A table that was changed and then emptied is written as an empty file.
      {[] { PlayerPrefs::SetInt("x", 1); PlayerPrefs::DeleteAll(); }, ""},
  };
  for (const Case& c : cases) {
    // The store carries over from case to case and keys such as x and f come back, so each case
    // starts from an emptied table.
    PlayerPrefs::DeleteAll();
    c.set();
    PlayerPrefs::Flush();
    EXPECT_EQ(Read(plain()), c.file);
  }
}

TEST_F(PlayerPrefsTest, ReadsValuesAsTheirTagsSay) {
  // The text differs from what the store writes itself: a byte order mark, CR LF at the end, extra
  // spaces, a plus sign and booleans in mixed case. All of it has to be accepted without a
  // message.
  Write(plain(),
        "\xEF\xBB\xBFi :  -42  : System.Int32 ; p : +7 : System.Int32 ; b : tRuE : System.Boolean ; "
        "c :  FALSE  : System.Boolean ; f : 2.5 : System.Single ; g : -1.5E-05 : System.Single ; "
        "l : -9223372036854775808 : System.Int64 ; s :  padded  : System.String\r\n");
  EXPECT_EQ(PlayerPrefs::GetInt("i"), -42);
  EXPECT_EQ(PlayerPrefs::GetInt("p"), 7);
  EXPECT_TRUE(PlayerPrefs::GetBool("b"));
  EXPECT_FALSE(PlayerPrefs::GetBool("c", true));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("g"), -1.5e-5f);
  EXPECT_EQ(PlayerPrefs::GetLong("l"), INT64_MIN);
  // One space on each side belongs to the separator and the second is part of the string. Numbers
  // and booleans ignore such extra spaces.
  EXPECT_EQ(PlayerPrefs::GetString("s"), " padded ");
  EXPECT_EQ(h.log().Count(LogLevel::Error) + h.log().Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, FinalLineFeedsAreTrimmedButALoneCarriageReturnStays) {
  const std::string body = "a : 1 : System.Int32 ; s : v : System.String";
  for (const char* ending : {"", "\n", "\r\n"}) {
    Write(plain(), body + ending);
    // Without a restart, the table loaded for the previous ending would answer.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "ending " << testing::PrintToString(ending);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
  }
  Write(plain(), body + "\r");
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));  // its tag is now "System.String\r"
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, BrokenEntriesAreSkippedWithOneMessageEachAndTheFileIsKept) {
  const std::string damaged =
      "good : 1 : System.Int32 ; short : 2 ; bad : x : System.Int32 ; odd : 1 : System.Char ; "
      "big : 99999999999 : System.Int32 ; nobool : yes : System.Boolean ; good : 9 : System.Int32 ; "
      "extra : 3 : System.Int32 : more ; ;  ; last : 4 : System.Int64";
  // Damage costs only the entry it is in. "short" has two fields and is dropped, 99999999999 is
  // beyond the Int32 range, and "extra" has a fourth field that is ignored with a warning. The
  // second "good" loses to the first, so the value is 1 and not 9.
  Write(plain(), damaged);
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("extra"), 3);
  EXPECT_EQ(PlayerPrefs::GetLong("last"), 4);
  for (const char* skipped : {"short", "bad", "odd", "big", "nobool"}) EXPECT_FALSE(PlayerPrefs::HasKey(skipped));

  EXPECT_EQ(h.log().Count(LogLevel::Error, "Unsupported type: System.Char"), 1);
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "PlayerPrefs::Deserialize() parameterContent has 4 elements"), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "has 2 fields instead of 3"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "value 'x' of key 'bad' is not a valid System.Int32"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "key 'good' appears again; the first value is kept"));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 6);  // short, bad, odd, big, nobool, and the " " piece

  // The store goes on working, and the damaged text survives the first write beside the new file.
  PlayerPrefs::SetInt("new", 5);
  PlayerPrefs::Flush();
  EXPECT_EQ(Read(plain() + ".broken"), damaged);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("new"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
}

TEST_F(PlayerPrefsTest, GettersWithoutDefaultChangeNothing) {
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 0);
  EXPECT_EQ(PlayerPrefs::GetLong("x"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("x"), 0.0f);
  EXPECT_FALSE(PlayerPrefs::GetBool("x"));
  EXPECT_EQ(PlayerPrefs::GetString("x"), std::nullopt);
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  PlayerPrefs::Flush();
  EXPECT_FALSE(engine::FileExists(plain()));

  // Given a default, the getter inserts it for a missing key, so the next call without one finds
  // the text.
  EXPECT_EQ(PlayerPrefs::GetString("x", "fallback"), "fallback");
  EXPECT_EQ(PlayerPrefs::GetString("x"), "fallback");
}

TEST_F(PlayerPrefsTest, GetStringGivesAnyValueAsTextAndTypedGettersKeepOtherTypes) {
  PlayerPrefs::SetBool("b", true);
  PlayerPrefs::SetInt("i", 3);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("i", "ignored"), "3");
  // A typed getter does not convert. It returns the default and warns, and unlike a setter of
  // another type it leaves the stored entry as it was.
  EXPECT_EQ(PlayerPrefs::GetInt("b", 7), 7);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "key 'b' holds a System.Boolean"));
  EXPECT_TRUE(PlayerPrefs::GetBool("b"));  // the stored value is untouched
}

TEST_F(PlayerPrefsTest, FlushWithoutChangesWritesAndDeletesNothing) {
  Write(plain(), "a : 1 : System.Int32");
  // Encrypted with a key made from the loaded prefix and this device's id, as the store needs it
  // in order to decrypt the file.
  Write(secure(), Cipher::Encrypt("b : 2 : System.Int32",
                                  Cipher::BuildKey(*Cipher::LoadKeyPrefix(), engine::Application::deviceUniqueIdentifier())));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteKey("b");  // reaches the file only with a later change
  PlayerPrefs::Flush();
  EXPECT_EQ(Read(plain()), "a : 1 : System.Int32");
  // Writing the plain file would have removed this one, so its presence confirms that the flush
  // did nothing.
  EXPECT_TRUE(engine::FileExists(secure()));
}

TEST_F(PlayerPrefsTest, EncryptedFileIsWrittenAndReadBack) {
  PlayerPrefs::EnableEncryption(true);
  PlayerPrefs::SetInt("LevelStar-1", 3);
  PlayerPrefs::SetString("odd", " ; \\ : ");
  // Written after the setters have loaded the table, so its entry never gets in. The encrypted
  // flush has to remove this file.
  Write(plain(), "old : 1 : System.Int32");
  PlayerPrefs::Flush();
  EXPECT_FALSE(engine::FileExists(plain()));
  std::string text = Read(secure());
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(text.size() % 4, 0u);

  Restart();
  EXPECT_TRUE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar-1"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("odd"), " ; \\ : ");
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));
}

TEST_F(PlayerPrefsTest, CipherMatchesTheStandardDesCbcWithPkcs7AndBase64) {
  // Made with: openssl enc -des-cbc -K 4271377830313233 -iv 4271377830313233 -base64 -A
  const std::string text = "AudioEnable : True : System.Boolean ; LevelStar-3 : 2 : System.Int32";
  const std::string sealed =
      "eU8bEL1S6jd5i8kRJetCRDwcN/9vwuzCaunH2+RRnmGDpdzdL7Fq/H9GYYSJ3YTh+Vck3g3g7MR90jQSb33JpY1/QQ+deiy1";
  // A DES key is eight bytes long. The prefix supplies four and the device id the rest, which is
  // why the id "ab" counts as "ab00" below.
  auto key = Cipher::BuildKey("Bq7x", "0123456789abcdef");
  EXPECT_EQ(Cipher::Encrypt(text, key), sealed);
  EXPECT_EQ(Cipher::Decrypt(sealed, key), text);
  // Empty text stays empty instead of becoming a block of padding. Eight bytes of text, by
  // contrast, grow to 16, and 16 bytes make 24 Base64 characters.
  EXPECT_EQ(Cipher::Encrypt("", key), "");
  EXPECT_EQ(Cipher::Decrypt("", key), "");
  // Exactly one block of text gains a whole block of padding.
  EXPECT_EQ(Cipher::Encrypt("12345678", key).size(), 24u);
  // Under another key the result is garbage without valid padding, which is reported as no value
  // rather than returned as text.
  EXPECT_EQ(Cipher::Decrypt(sealed, Cipher::BuildKey("Bq7x", "9999")), std::nullopt);
  EXPECT_EQ(Cipher::Decrypt("not base64!", key), std::nullopt);
  EXPECT_EQ(Cipher::Decrypt("QUJD", key), std::nullopt);  // three bytes: not a block
  // A short device id is padded rather than read past its end.
  EXPECT_EQ(Cipher::BuildKey("Bq7x", "ab"), Cipher::BuildKey("Bq7x", "ab00"));
}

TEST_F(PlayerPrefsTest, EncryptedFileWinsOverPlainAndThePlainFlushRemovesIt) {
  PlayerPrefs::EnableEncryption(true);
  PlayerPrefs::SetInt("where", 1);
  PlayerPrefs::Flush();
  Write(plain(), "where : 2 : System.Int32");
  // Reloading also puts the store back to writing the plain file, so the flush below no longer
  // encrypts although nothing here switches encryption off.
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
  PlayerPrefs::SetInt("more", 3);
  PlayerPrefs::Flush();
  EXPECT_FALSE(engine::FileExists(secure()));
  EXPECT_EQ(Read(plain()), "more : 3 : System.Int32 ; where : 1 : System.Int32");
}

TEST_F(PlayerPrefsTest, FileThatDoesNotDecryptIsKeptUntilTheNextWrite) {
  Write(secure(), "c29tZXRoaW5nIGVsc2U=");
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "does not decrypt"));
  // Emptying a table that is already empty is no change, so this flush writes nothing and the
  // undecryptable file stays in place.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Flush();
  EXPECT_EQ(Read(secure()), "c29tZXRoaW5nIGVsc2U=");

  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Flush();
  EXPECT_EQ(Read(plain()), "x : 1 : System.Int32");
  EXPECT_FALSE(engine::FileExists(secure()));
  EXPECT_EQ(Read(secure() + ".broken"), "c29tZXRoaW5nIGVsc2U=");
}

TEST_F(PlayerPrefsTest, PlainFileIsReadWhenTheEncryptedOneDoesNotDecrypt) {
  Write(secure(), "AAAAAAAAAAA=");
  Write(plain(), "LevelStar-1 : 3 : System.Int32");
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar-1"), 3);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
}

TEST_F(PlayerPrefsTest, FailedFlushKeepsBothFilesAndALaterFlushTriesAgain) {
  Write(secure(), "");  // an empty encrypted file is an empty store
  ASSERT_EQ(::mkdir(plain().c_str(), 0755), 0);  // the target cannot be replaced
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Flush();
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "PlayerPrefs::Flush() opening file for writing failed: " + plain()), 1);
  EXPECT_TRUE(engine::FileExists(secure()));

  ::rmdir(plain().c_str());
  // No setter has run since the failure, so this write shows that a failed flush leaves the change
  // pending. The encrypted file goes only when the plain one has been written.
  PlayerPrefs::Flush();
  EXPECT_EQ(Read(plain()), "x : 1 : System.Int32");
  EXPECT_FALSE(engine::FileExists(secure()));
}

TEST_F(PlayerPrefsTest, WithoutAKeyPrefixTheEncryptedModeWritesThePlainFile) {
  // The data folder holds no key prefix, so no key can be built. Falling back to the plain file
  // still saves the values.
  engine::Resources::SetRoots({h.dataFolder()});
  PlayerPrefs::EnableEncryption(true);
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Flush();
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "PlayerPrefsKey.txt' is missing"));
  EXPECT_EQ(Read(plain()), "x : 1 : System.Int32");
  EXPECT_FALSE(engine::FileExists(secure()));
}

}  // namespace

namespace {

TEST_F(PlayerPrefsTest, UnreadableEncryptedFileIsMovedAsideNotDeleted) {
  Write(secure(), "AAAAAAAAAAA=");
  Write(plain(), "x : 1 : System.Int32");
  ::chmod(secure().c_str(), 0);
  // The superuser can read a file of mode 0, and then the case under test does not arise.
  if (engine::ReadWholeFile(secure())) GTEST_SKIP() << "file permissions do not apply to this user";
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
  PlayerPrefs::SetInt("x", 2);
  PlayerPrefs::Flush();
  EXPECT_FALSE(engine::FileExists(secure()));
  // Renaming needs rights on the folder, not on the file, so it works even though the content
  // cannot be read.
  EXPECT_TRUE(engine::FileExists(secure() + ".broken"));
  EXPECT_EQ(Read(plain()), "x : 2 : System.Int32");
}

}  // namespace

namespace {

// A directory or a symlink loop where the progress file should be: said at load, never written
// over or removed, and the failed save is reported; the table stays in memory.
TEST_F(PlayerPrefsTest, WhatCannotBeReadIsNeverWrittenOver) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "symlink loop" : "directory");
    std::filesystem::remove_all(plain());
    if (loop) {
      ASSERT_EQ(::symlink((plain() + ".b").c_str(), plain().c_str()), 0);
      // Frees the name for the second link. The plain path then leads to ".b" and ".b" leads back
      // to it, so opening either one fails.
      std::filesystem::remove(plain() + ".b");
      ASSERT_EQ(::symlink(plain().c_str(), (plain() + ".b").c_str()), 0);
    } else {
      ASSERT_EQ(::mkdir(plain().c_str(), 0755), 0);
    }
    Restart();
    // The capture starts before the first getter because that getter, not the restart, reads the
    // file and logs the error.
    engine::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStar-1"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "never saved over it"));
    PlayerPrefs::SetInt("LevelStar-1", 3);
    int failures = engine::SaveStatus::failures();
    EXPECT_FALSE(PlayerPrefs::Flush());
    EXPECT_EQ(engine::SaveStatus::failures(), failures + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStar-1"), 3);
    EXPECT_TRUE(loop ? std::filesystem::is_symlink(plain()) : std::filesystem::is_directory(plain()));
  }
}

TEST_F(PlayerPrefsTest, AnOversizedFileIsNotReadAndIsMovedAsideWhole) {
  {
    std::ofstream out(plain(), std::ios::binary);
    // The first 30 bytes are a valid entry, so a read cut off at the limit would still find the
    // key. With the spaces the file is the limit plus 30 bytes long, the size expected of the file
    // moved aside.
    out << "LevelStar-1 : 3 : System.Int32" << std::string(engine::kMaxSaveFileBytes, ' ');
  }
  Restart();
  engine::LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelStar-1"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "beyond the limit of 1048576"));
  PlayerPrefs::SetInt("LevelStar-2", 1);
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(std::filesystem::file_size(plain() + ".broken"), engine::kMaxSaveFileBytes + 30);
  EXPECT_EQ(Read(plain()), "LevelStar-2 : 1 : System.Int32");
}

TEST_F(PlayerPrefsTest, TemporaryFilesOfAKilledFlushAreRemovedAtStart) {
  Write(plain(), "a : 1 : System.Int32");
  // An unfinished copy beside the whole plain file, and below it an empty one for the encrypted
  // file: both names must be cleared, whichever mode the killed flush was in.
  Write(plain() + ".tmp-99999999", "a : 1 : Sys");
  Write(secure() + ".tmp-99999998", "");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(engine::FileExists(plain() + ".tmp-99999999"));
  EXPECT_FALSE(engine::FileExists(secure() + ".tmp-99999998"));
}

}  // namespace
