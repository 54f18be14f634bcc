#include "text/xliff.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

Translation sample() {
    return Translation{"en",
                       "de",
                       {{"CapturedOutputs.strings",
                         "Texts of the Live Activity.\nSecond line.",
                         {
                             {"captured.set", "Set %lld of %lld", "Satz %lld von %lld", "Set counter."},
                             {"captured.then", "Then %@", std::nullopt, std::nullopt},
                             {"captured.weighted", "%@ %@ × %lld", "%3$lld × %1$@ %2$@", "Weight <&> reps."},
                             {"percent", "100%% & <more>", "100%%", std::nullopt},
                             {"captured.alone", "%@", "%1$@%2$@", std::nullopt},
                         }},
                        {"Localizable.strings", std::nullopt, {{"Rest", "Rest", "Pause", "Label"}}}}};
}

TEST(Xliff, ReadsBackWhatItWrites) {
    const Translation translation = sample();
    const auto read = readXliff(xliffText(translation));
    ASSERT_TRUE(read) << read.error().description();
    EXPECT_EQ(*read, translation);
}

TEST(Xliff, MarksPlaceholdersAndPairsThemByArgument) {
    const std::string text = xliffText(sample());
    EXPECT_NE(text.find(R"(<xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2">)"), std::string::npos);
    EXPECT_NE(
        text.find(
            R"(<file original="CapturedOutputs.strings" source-language="en" target-language="de" datatype="plaintext">)"),
        std::string::npos);
    EXPECT_NE(text.find(R"(<trans-unit id="captured.set" resname="captured.set" xml:space="preserve">)"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            R"(<source>Set <ph id="1" ctype="x-integer">%lld</ph> of <ph id="2" ctype="x-integer">%lld</ph></source>)"),
        std::string::npos)
        << text;
    // The reordered target's placeholders keep the ids of their arguments in the source.
    EXPECT_NE(
        text.find(
            R"(<target state="translated"><ph id="3" ctype="x-integer">%3$lld</ph> × <ph id="1" ctype="x-text">%1$@</ph> <ph id="2" ctype="x-text">%2$@</ph></target>)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<source>100%% &amp; &lt;more&gt;</source>)"), std::string::npos);
    // Placeholders alone are written without indentation, which would read back as text.
    EXPECT_NE(text.find(R"(<source><ph id="1" ctype="x-text">%@</ph></source>)"), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            R"(<target state="translated"><ph id="1" ctype="x-text">%1$@</ph><ph id="2" ctype="x-text">%2$@</ph></target>)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<note>Weight &lt;&amp;&gt; reps.</note>)"), std::string::npos);
    // An untranslated unit has no target.
    const std::size_t then = text.find(R"(id="captured.then")");
    ASSERT_NE(then, std::string::npos);
    const std::string unit = text.substr(then, text.find("</trans-unit>", then) - then);
    EXPECT_EQ(unit.find("<target"), std::string::npos) << unit;
}

TEST(Xliff, ReadsTheInlineMarkupThatToolsWrite) {
    const std::string document = R"(<?xml version="1.0"?>
<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">
 <file original="CapturedOutputs.strings" source-language="en" target-language="fr" datatype="plaintext">
  <body>
   <group id="g">
    <trans-unit id="captured.set">
     <source>Set <ph id="1">%lld</ph> of <ph id="2">%lld</ph></source>
     <target><mrk mtype="x-reviewed">Série</mrk> <g id="1"><ph id="1">%lld</ph></g> sur <![CDATA[%lld]]></target>
     <!-- reviewed -->
    </trans-unit>
    <trans-unit id="captured.skip"><source>Skip</source><target state="new"/></trans-unit>
   </group>
  </body>
 </file>
</xliff>)";
    const auto read = readXliff(document);
    ASSERT_TRUE(read) << read.error().description();
    const Translation& translation = *read;
    EXPECT_EQ(translation.targetLanguage, "fr");
    ASSERT_EQ(translation.files.size(), 1u);
    ASSERT_EQ(translation.files[0].units.size(), 2u);
    EXPECT_EQ(translation.files[0].units[0].key, "captured.set");
    EXPECT_EQ(translation.files[0].units[0].target, "Série %lld sur %lld");
    // An empty target is no translation.
    EXPECT_EQ(translation.files[0].units[1].target, std::nullopt);
}

TEST(Xliff, RefusesDocumentsItCannotTrust) {
    const std::string head =
        R"(<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2"><file original="a" source-language="en" target-language="de"><body>)";
    const std::string tail = "</body></file></xliff>";
    struct Case {
        std::string document;
        std::string key;
        std::string reasonStart;
    };
    const Case cases[] = {
        {"not xml", "", "not XML: line 1"},
        {"<!DOCTYPE xliff [<!ENTITY e \"x\">]>" + head + tail, "", "a document type declaration"},
        {R"(<xliff version="2.0" xmlns="urn:oasis:names:tc:xliff:document:1.2"/>)", "", "not an XLIFF 1.2 document"},
        {R"(<xliff version="1.2"/>)", "", "not an XLIFF 1.2 document"},
        {R"(<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2"/>)", "", "no file"},
        {head + R"(<trans-unit id="k"><target>x</target></trans-unit>)" + tail, "k", "no source"},
        {head + R"(<trans-unit id="k"><source>a</source><target>a <x id="1"/></target></trans-unit>)" + tail, "k",
         "<x> inside the target"},
        {head + R"(<trans-unit><source>a</source></trans-unit>)" + tail, "", "a trans-unit has neither"},
        {head + R"(</body></file><file original="b" source-language="en" target-language="fr"/></xliff>)", "",
         "the files are in different"},
        // A tool moved the placeholders, but "%lld" takes the arguments in turn: the numbers would swap.
        {head +
             R"(<trans-unit id="k"><source><ph id="1">%lld</ph> of <ph id="2">%lld</ph></source>)"
             R"(<target><ph id="2">%lld</ph> von <ph id="1">%lld</ph></target></trans-unit>)" +
             tail,
         "k", "the target's placeholder 1 (<ph id=\"2\">%lld</ph>) stands where the source has <ph id=\"1\">"},
    };
    for (const Case& c : cases) {
        const auto read = readXliff(c.document);
        ASSERT_FALSE(read) << c.document;
        const XliffError& error = read.error();
        EXPECT_EQ(error.key, c.key) << c.document;
        EXPECT_EQ(error.reason.substr(0, c.reasonStart.size()), c.reasonStart) << error.reason;
    }
}

TEST(Xliff, FindsTextsThatXMLCannotCarry) {
    Translation translation = sample();
    EXPECT_FALSE(textXMLCannotCarry(translation));
    translation.files[1].units[0].target = "bell\a";
    const auto error = textXMLCannotCarry(translation);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->key, "Rest");
}

}  // namespace
}  // namespace tarnwell
