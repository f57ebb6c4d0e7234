#include "ThrowAwayKey.h"
#include "api/formats/Base64.h"
#include "api/signing/DERReader.h"
#include "api/signing/RaceSigner.h"
#include "telemetry/TelemetryTestSupport.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/ec.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace keystrel {
namespace {

using namespace std::chrono;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Made-up markers of the agreed lengths; the real ones come with the key.
const RacePayloadMarkers markers = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");

// One throw-away key for the whole suite: making an RSA key takes a while.
class RaceSigner : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        key = std::make_unique<testing::ThrowAwayKey>();
        pkcs8 = key->pkcs8Text();
        pkcs1 = key->pkcs1Text();
    }
    static void TearDownTestSuite() { key.reset(); }

    static bool verifies(const std::string& text, const std::string& signature) {
        return key->verifies(text, signature);
    }

    Secrets secrets(const nlohmann::json& contents) {
        auto file = folder.path() / "Secrets.json";
        std::ofstream(file) << contents.dump();
        return Secrets::read(file);
    }

    static nlohmann::json validSecrets() {
        return {{"RaceSigningKey", pkcs8},
                {"RacePayloadStart", markers.start},
                {"RacePayloadSeparator", markers.separator},
                {"RacePayloadEnd", markers.end},
                {"TelemetryConnectionString", "other"}};
    }

    static inline std::unique_ptr<testing::ThrowAwayKey> key;
    static inline std::string pkcs8;
    static inline std::string pkcs1;
    testing::TemporaryFolder folder;
};

TEST_F(RaceSigner, SignsWithAPkcs8OrPkcs1KeyAlikeAndVerifiably) {
    auto wrapped = keystrel::RaceSigner::fromKeyText(pkcs8, markers);
    auto bare = keystrel::RaceSigner::fromKeyText(pkcs1, markers);
    ASSERT_TRUE(wrapped);
    ASSERT_TRUE(bare);
    const std::string text = "Grüße_2024-08-01 10:15:30";
    const auto signature = wrapped->sign(text);
    ASSERT_TRUE(signature);
    EXPECT_EQ(bare->sign(text), signature);
    EXPECT_EQ(wrapped->sign(text), signature);
    EXPECT_EQ(signature->size(), 344u);
    EXPECT_EQ(signature->find('\n'), std::string::npos);
    EXPECT_TRUE(verifies(text, *signature));
    EXPECT_FALSE(verifies(text + ".", *signature));
}

TEST_F(RaceSigner, TakesWhiteSpaceOnlyAroundTheKeyText) {
    EXPECT_TRUE(keystrel::RaceSigner::fromKeyText(pkcs8 + "\n", markers));
    EXPECT_TRUE(keystrel::RaceSigner::fromKeyText("  \t\r\n" + pkcs1 + " \n", markers));
    const std::string broken = pkcs8.substr(0, 64) + "\n" + pkcs8.substr(64);
    const std::string shortByOne = pkcs1.substr(0, pkcs1.size() - 1);
    for (const auto& text : {broken, shortByOne, std::string(), std::string("    "), pkcs8.substr(4),
                             "-----BEGIN PRIVATE KEY-----\n" + pkcs8 + "\n-----END PRIVATE KEY-----"}) {
        EXPECT_FALSE(keystrel::RaceSigner::fromKeyText(text, markers)) << text.substr(0, 40);
    }
}

TEST_F(RaceSigner, RefusesKeysThatAreNotRsaPrivateKeys) {
    Key ec(EVP_EC_gen("P-256"), EVP_PKEY_free);
    auto ecPkcs8 = testing::derBytes(ec.get(), "PrivateKeyInfo");
    EXPECT_FALSE(keystrel::RaceSigner::fromKeyText(base64Text(ecPkcs8), markers));
    // A PKCS #1 public key has the shape of a private one up to its second INTEGER.
    auto publicKey = testing::derBytes(key->get(), "type-specific", OSSL_KEYMGMT_SELECT_PUBLIC_KEY);
    ASSERT_EQ(publicKey.at(0), 0x30);
    EXPECT_FALSE(keystrel::RaceSigner::fromKeyText(base64Text(publicKey), markers));
    // The outer SEQUENCE alone, with the key cut short inside it.
    auto cut = base64Bytes(pkcs1).value();
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(keystrel::RaceSigner::fromKeyText(base64Text(cut), markers));
    EXPECT_FALSE(keystrel::RaceSigner::fromKeyText(
        base64Text(std::vector<uint8_t>{0x30, 0x03, 0x02, 0x01, 0x00}), markers));
}

TEST(DERReader, ReadsDefiniteLengthsOfOneToFourBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::optional<size_t> length;
    };
    const std::vector<uint8_t> long130(130, 0xAB);
    std::vector<uint8_t> twoByteLength{0x04, 0x82, 0x00, 0x82};
    twoByteLength.insert(twoByteLength.end(), long130.begin(), long130.end());
    std::vector<uint8_t> fourByteLength{0x04, 0x84, 0x00, 0x00, 0x00, 0x82};
    fourByteLength.insert(fourByteLength.end(), long130.begin(), long130.end());
    const Case cases[] = {
        {{0x04, 0x02, 0x01, 0x02}, 2},
        {{0x04, 0x00}, 0},
        {{0x04, 0x81, 0x01, 0x07}, 1},
        {twoByteLength, 130},
        {fourByteLength, 130},
        {{0x04, 0x80, 0x01, 0x02, 0x00, 0x00}, std::nullopt},
        {{0x04, 0x85, 0x00, 0x00, 0x00, 0x00, 0x01, 0x07}, std::nullopt},
        {{0x04, 0xFF, 0x01}, std::nullopt},
        {{0x04, 0x82, 0x01}, std::nullopt},
        {{0x04, 0x03, 0x01, 0x02}, std::nullopt},
        {{0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, std::nullopt},
        {{0x02, 0x01, 0x00}, std::nullopt},
        {{0x04}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        DERReader reader(c.bytes);
        auto content = reader.read(0x04);
        EXPECT_EQ(content ? std::optional<size_t>(content->size()) : std::nullopt, c.length)
            << nlohmann::json(c.bytes).dump();
    }
    const std::vector<uint8_t> two{0x02, 0x01, 0x05, 0x04, 0x01, 0x06};
    DERReader reader(two);
    EXPECT_EQ(reader.read(0x02)->front(), 0x05);
    EXPECT_EQ(reader.read(0x04)->front(), 0x06);
    EXPECT_FALSE(reader.read(0x04));
}

TEST_F(RaceSigner, LoadsTheKeyAndTheMarkersFromTheSecretsFile) {
    auto signer = keystrel::RaceSigner::load(secrets(validSecrets()));
    ASSERT_TRUE(signer);
    const Date finish = Date{sys_days{2024y / August / 1}} + hours{10} + minutes{15} + seconds{30};
    EXPECT_EQ(signer->racePayload(60.0F, 600'000'000, {}, finish),
              "<race-payload-v1>|60|wpm00:01:00__2024-08-01 10:15:30_end-of-race");
    const auto signature = signer->signRace(60.0F, 600'000'000, {}, finish);
    ASSERT_TRUE(signature);
    EXPECT_TRUE(verifies(signer->racePayload(60.0F, 600'000'000, {}, finish), *signature));
}

TEST_F(RaceSigner, LoadsNothingWhenAnySecretIsMissingOrMalformed) {
    EXPECT_FALSE(keystrel::RaceSigner::load(Secrets{}));
    EXPECT_FALSE(keystrel::RaceSigner::load(Secrets::read(folder.path() / "Absent.json")));
    EXPECT_FALSE(keystrel::RaceSigner::load(secrets(nlohmann::json::array({validSecrets()}))));
    const std::pair<const char*, nlohmann::json> changes[] = {
        {"RaceSigningKey", ""},
        {"RaceSigningKey", 5},
        {"RaceSigningKey", "bm90IGEga2V5"},
        {"RacePayloadStart", "<race-payload-v1>"},
        {"RacePayloadStart", "<race-payload-v1>||"},
        {"RacePayloadStart", "<race-payload-vé>"},
        {"RacePayloadSeparator", "|wp"},
        {"RacePayloadSeparator", nullptr},
        {"RacePayloadEnd", "-end-of-race"},
        {"RacePayloadEnd", "_end-of-race_"},
    };
    for (const auto& [key, value] : changes) {
        auto contents = validSecrets();
        contents[key] = value;
        EXPECT_FALSE(keystrel::RaceSigner::load(secrets(contents))) << key << " " << value.dump();
        contents.erase(key);
        EXPECT_FALSE(keystrel::RaceSigner::load(secrets(contents))) << "without " << key;
    }
}

TEST_F(RaceSigner, BuildsTheRacePayloadFromTheServicesTextForms) {
    auto signer = keystrel::RaceSigner::fromKeyText(pkcs1, markers).value();
    const Date finish =
        Date{sys_days{2024y / August / 1}} + hours{10} + minutes{15} + seconds{30} + milliseconds{400};
    const int64_t second = 10'000'000;
    struct Case {
        float wpm;
        std::vector<int64_t> sectors;
        Date date;
        const char* between;
    };
    const Case cases[] = {
        {57.5F,
         {30 * second, 432'500'000},
         finish,
         "57.5|wpm00:01:13.2500000_S00:00.030_S00:00.043_2024-08-01 10:15:30"},
        {57.5F, {}, finish, "57.5|wpm00:01:13.2500000__2024-08-01 10:15:30"},
        {60.0F, {3725 * second}, finish, "60|wpm00:01:13.2500000_S01:02.005_2024-08-01 10:15:30"},
        {60.0F, {25 * 3600 * second}, finish, "60|wpm00:01:13.2500000_S01:00.000_2024-08-01 10:15:30"},
        {42.25F,
         {},
         Date{sys_days{2024y / July / 31}} + hours{23} + minutes{59} + seconds{59} + milliseconds{900},
         "42.25|wpm00:01:13.2500000__2024-07-31 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(signer.racePayload(c.wpm, 732'500'000, c.sectors, c.date),
                  markers.start + c.between + markers.end);
    }
}

TEST(Base64, WritesAndReadsTheStandardAlphabetWithPadding) {
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "+/8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Text(bytes), text);
        EXPECT_EQ(base64Bytes(text), bytes) << text;
    }
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zm9v\n", "Zm 9", "Zm9_", "Zg==Zg==", "=Zg="}) {
        EXPECT_FALSE(base64Bytes(text)) << text;
    }
}

TEST(Base64, ReadsTheURLFormWithoutItsPadding) {
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {{}, ""}, {{'f'}, "Zg"}, {{'f', 'o'}, "Zm8"}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "-_8"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Bytes(text, Base64Form::url), bytes) << text;
    }
    for (const char* text : {"Zg==", "Zm8=", "Z", "Zm9vZ", "+/8", "Zm 9"}) {
        EXPECT_FALSE(base64Bytes(text, Base64Form::url)) << text;
    }
}

} // namespace
} // namespace keystrel
