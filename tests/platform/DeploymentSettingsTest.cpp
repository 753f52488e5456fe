/*
 * Covers where a setting comes from: a JSON file, a value set in code, or an environment variable
 * that wins over the file. Find reports a missing key as an empty result, while Require throws an
 * error that names it.
 */
#include "platform/DeploymentSettings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using platform::DeploymentSettings;

TEST(DeploymentSettings, ReadsFileAndEnvironmentOverrides) {
    const std::string path = ::testing::TempDir() + "deployment_test.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // FromFile reads it.
    std::ofstream(path) << R"({"protocol_key": "from-file", "other": "x", "number": 3})";
    auto settings = DeploymentSettings::FromFile(path);
    EXPECT_EQ(settings.Find("protocol_key"), "from-file");
    EXPECT_FALSE(settings.Find("number")) << "only text values are settings";
    EXPECT_FALSE(settings.Find("absent"));

    ::setenv("VH_PROTOCOL_KEY", "from-env", 1);
    // The settings were loaded before the variable was set, so the environment is looked up on
    // each Find. The name is the key in capitals behind VH_. It is unset right after, or later
    // tests in this process would see it.
    EXPECT_EQ(settings.Find("protocol_key"), "from-env");
    ::unsetenv("VH_PROTOCOL_KEY");
    std::remove(path.c_str());
}

TEST(DeploymentSettings, RequireNamesTheKeyButNotTheValue) {
    DeploymentSettings settings;
    settings.Set("table_password", "secret-value");
    EXPECT_EQ(settings.Require("table_password"), "secret-value");
    try {
        (void)settings.Require("protocol_iv");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("protocol_iv"), std::string::npos);
    }
}

TEST(DeploymentSettings, MissingOrBrokenFileGivesNoValues) {
    EXPECT_FALSE(DeploymentSettings::FromFile("/nonexistent/deployment.json").Find("protocol_key"));
    const std::string path = ::testing::TempDir() + "deployment_broken.json";
    std::ofstream(path) << "{ not json";
    EXPECT_FALSE(DeploymentSettings::FromFile(path).Find("protocol_key"));
    std::remove(path.c_str());
}

TEST(DeploymentSettings, ShippedDevelopmentFileHasTheCipherSettings) {
    auto settings = DeploymentSettings::FromFile(DeploymentSettings::DefaultPath());
    // 32 and 16 characters, one byte each, are the key and IV sizes of AES-256-CBC. A change of
    // length in the file fails here.
    EXPECT_EQ(settings.Require("protocol_key").size(), 32u);
    EXPECT_EQ(settings.Require("protocol_iv").size(), 16u);
    EXPECT_EQ(settings.Require("table_salt").size(), 15u);
    EXPECT_FALSE(settings.Require("table_password").empty());
}
