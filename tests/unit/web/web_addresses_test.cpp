// Addresses in text and in .url files.
#include "web/web_addresses.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/desktop_test.h"

namespace {

using modQMKGeneral::addressOfUrlFile;
using modQMKGeneral::entryOfLine;
using modQMKGeneral::isWebAddress;
using modQMKGeneral::WebEntry;
using namespace std::string_literals;

class WebAddresses : public memory::DesktopTest {};

TEST_F(WebAddresses, AreOfThreeKinds) {
  for (const wchar_t* const text :
       {L"http://x", L"https://weather.example/a?b#c", L"HTTP://X", L"ftp://files.example:21/a",
        L"http://user:word@host", L"http://[::1]:80/", L"http://x/é"}) {
    EXPECT_TRUE(isWebAddress(text)) << ::testing::PrintToString(text);
  }
}

TEST_F(WebAddresses, OtherTextsAreNone) {
  for (const wchar_t* const text : {L"",
                                    L"x",
                                    L"http",
                                    L"http://",
                                    L"http:///x",
                                    L"http://?x",
                                    L"http://:80",
                                    L"http://user@",
                                    L"www.weather.example",
                                    L"file:///C:/x",
                                    L"file://server/x",
                                    L"javascript:alert(1)",
                                    L"javascript://x/%0Aalert(1)",
                                    L"mailto:ann@x",
                                    L"data:text/html,x",
                                    L" http://x",
                                    L"http://x y",
                                    L"http://x\"y",
                                    L"http://x\ty",
                                    L"http://x\r\n",
                                    L"https:/x",
                                    L"ms-settings://x",
                                    L"https//x",
                                    L"C:\\x.fp3"}) {
    EXPECT_FALSE(isWebAddress(text)) << ::testing::PrintToString(text);
  }
}

TEST_F(WebAddresses, AnAddressMayBeAsLongAsTheSystemTakes) {
  const std::wstring begin = L"http://x/";
  EXPECT_TRUE(isWebAddress(begin + std::wstring(2083 - begin.size(), L'a')));
  EXPECT_FALSE(isWebAddress(begin + std::wstring(2084 - begin.size(), L'a')));
}

TEST_F(WebAddresses, ALineGetsTheNameOfItsHost) {
  const auto nameOf = [](const wchar_t* line) {
    const auto entry = entryOfLine(line);
    return entry ? entry->name : L"(none)";
  };
  EXPECT_EQ(entryOfLine(L" https://Weather.example/a \r"),
            (WebEntry{L"Weather.example", L"https://Weather.example/a"}));
  EXPECT_EQ(nameOf(L"http://host:80/x"), L"host");
  EXPECT_EQ(nameOf(L"http://user@host?x"), L"host");
  EXPECT_EQ(nameOf(L"http://host#x@y"), L"host");
  EXPECT_EQ(nameOf(L"http://host\\x@y"), L"host");
  EXPECT_EQ(nameOf(L"http://[::1]:80/"), L"[::1]");
  EXPECT_EQ(nameOf(L"http://user:word@[::1]"), L"[::1]");
  EXPECT_EQ(nameOf(L"weather"), L"(none)");
  EXPECT_EQ(nameOf(L""), L"(none)");
}

TEST_F(WebAddresses, ALineMayHaveANameBeforeATab) {
  EXPECT_EQ(entryOfLine(L" My weather \thttp://x "), (WebEntry{L"My weather", L"http://x"}));
  EXPECT_EQ(entryOfLine(L"\thttp://x"), (WebEntry{L"x", L"http://x"}));
  EXPECT_EQ(entryOfLine(L"a\tb\thttp://x"), (WebEntry{L"a\tb", L"http://x"}));
  EXPECT_FALSE(entryOfLine(L"http://x\tname"));
}

TEST_F(WebAddresses, AUrlFileHasItInItsSection) {
  EXPECT_EQ(addressOfUrlFile("[InternetShortcut]\r\nURL=http://x/a\r\nIconIndex=0\r\n"),
            L"http://x/a");
  EXPECT_EQ(
      addressOfUrlFile("[{000214A0}]\nProp3=19,2\n[internetshortcut]\nurl = no\nurl=http://x"),
      L"http://x");
  EXPECT_EQ(addressOfUrlFile("\xEF\xBB\xBF[InternetShortcut]\rURL=  http://x  "), L"http://x");
  EXPECT_EQ(addressOfUrlFile("\xFF\xFE[\0I\0n\0t\0e\0r\0n\0e\0t\0S\0h\0o\0r\0t\0c\0u\0t\0]\0\n\0"
                             "U\0R\0L\0=\0h\0t\0t\0p\0:\0/\0/\0\xE9\0x"s),
            L"http://é");
  EXPECT_EQ(addressOfUrlFile("[InternetShortcut]\nURL=http://\xE9"), L"http://é");
}

TEST_F(WebAddresses, AnotherFileHasNone) {
  for (const char* const bytes :
       {"", "[InternetShortcut]", "URL=http://x", "[Other]\nURL=http://x",
        "[InternetShortcut]\n[Other]\nURL=http://x", "[InternetShortcut]\nURL=file:///C:/x",
        "[InternetShortcut]\nURL=javascript:x\nURL=http://x",
        "[InternetShortcut]\nBASEURL=http://x", "[InternetShortcut]\nURL=", "\xFF\xFE", "\xFF"}) {
    EXPECT_EQ(addressOfUrlFile(bytes), std::nullopt) << bytes;
  }
}

}  // namespace
