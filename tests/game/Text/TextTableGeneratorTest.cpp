// The build-time generator must stop the build on a broken sheet and say where it is broken.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The key column and thirteen text columns. The generator accepts this header only in exactly this
// form.
const std::string kHeader = "key,EN,SP,FR,pt_BR,RU,CN_Simplified,CN_Taiwan,JPN,GER,ITA,KOR,THAI,MY\n";
// Fills SP to MY. With the EN text that each case writes itself, a row comes to thirteen; adding
// ",n" makes it fourteen.
const std::string kTwelveTexts = "b,c,d,e,f,g,h,i,j,k,l,m";

struct RunResult {
    // Stays -1 when the generator could not be started or did not exit normally, so such a run
    // never looks like a success.
    int exitCode = -1;
    std::string output;
};

class TextTableGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("texttablegen_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    RunResult Run(const std::string& csvText) {
        const fs::path csv = dir_ / "Sheet.csv";
        // Binary mode keeps line breaks and odd bytes as given. The stream is a temporary, so the
        // file is flushed and closed before the generator starts.
        std::ofstream(csv, std::ios::binary) << csvText;
        // The pipe carries standard output only; 2>&1 adds the error messages the tests look for.
        const std::string command = std::string("'") + MIRELOT_TEXTTABLEGEN + "' '" + csv.string() + "' Sheet '" +
                                    (dir_ / "out").string() + "' 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
        // pclose waits for the child and returns a wait status, which must be decoded to get the
        // exit code.
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // A file that was not written reads as an empty string, so the searches in it fail.
    std::string ReadOutput(const std::string& name) const {
        std::ifstream file(dir_ / "out" / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

} // namespace

TEST_F(TextTableGenerator, RejectsBrokenSheetsWithTheLineAtFault) {
    struct Case {
        const char* what;
        std::string csv;
        std::string message;
    };
    const Case cases[] = {
        {"a missing column", kHeader + "one,a," + kTwelveTexts + "\ntwo,a,b\n",
         "line 3: row \"two\" has 2 texts, expected 13"},
        {"an extra column", kHeader + "one,a," + kTwelveTexts + ",n\n", "has 14 texts, expected 13"},
        {"a wrong header", "key,EN,ES,FR,pt_BR,RU,CN_Simplified,CN_Taiwan,JPN,GER,ITA,KOR,THAI,MY\n",
         "line 1: the header must be exactly key,EN,SP,"},
        {"an empty file", "", "the file is empty"},
        {"a header without rows", kHeader, "the table has no rows"},
        {"a repeated key", kHeader + "one,a," + kTwelveTexts + "\none,a," + kTwelveTexts + "\n",
         "line 3: key \"one\" appears twice"},
        {"a key that is no identifier", kHeader + "2nd row,a," + kTwelveTexts + "\n",
         "key \"2nd row\" is not a valid identifier"},
        {"a keyword as key", kHeader + "delete,a," + kTwelveTexts + "\n", "key \"delete\" is not a valid identifier"},
        {"an open quote", kHeader + "one,\"a," + kTwelveTexts + "\n", "line 2: quoted field is never closed"},
        {"a stray quote", kHeader + "one,a\"b," + kTwelveTexts + "\n", "quote inside an unquoted field"},
        {"bytes that are not UTF-8", kHeader + "one,caf\xE9," + kTwelveTexts + "\n",
         "the EN text of \"one\" is not valid UTF-8"},
    };
    // A nonzero exit alone is not enough: the output must also name the fault and the sheet.
    for (const Case& c : cases) {
        const RunResult result = Run(c.csv);
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.what << ": " << result.output;
        EXPECT_NE(result.output.find("Sheet.csv"), std::string::npos) << c.what;
    }
}

TEST_F(TextTableGenerator, KeepsQuotedCommasQuotesAndLineBreaks) {
    // One sheet with several legal oddities: a byte order mark, CRLF endings, doubled quotes, a
    // line break inside quotes, an empty last text, a blank line and no final line break.
    const std::string csv = "\xEF\xBB\xBF" + kHeader +
                            "first,\"say \"\"hi\"\", then\r\nwave\",b,c,d,e,f,g,h,i,j,k,l,\r\n" +
                            "\r\nsecond,\\back,b,c,d,e,f,g,h,i,j,k,l,m";
    const RunResult result = Run(csv);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string source = ReadOutput("Sheet.cpp");
    // Raw strings, because the generated source must hold the escapes themselves: a backslash
    // before each inner quote, and \r\n spelled out.
    EXPECT_NE(source.find(R"("say \"hi\", then\r\nwave")"), std::string::npos) << source;
    EXPECT_NE(source.find(R"("\\back")"), std::string::npos);
    const std::string header = ReadOutput("Sheet.h");
    EXPECT_NE(header.find("first = 0,"), std::string::npos);
    // The blank line between the rows takes no number, so the second row gets 1.
    EXPECT_NE(header.find("second = 1,"), std::string::npos);
    EXPECT_NE(header.find("class SheetRow final"), std::string::npos);
}
