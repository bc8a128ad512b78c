/*
 * Checks which pictures an app's folder will read and when it shares one already read. Each test
 * gets a scratch directory with the app's folder and a neighbour outside it, adds symbolic links
 * between them, and reads pictures through the links. Refusals are seen both in the empty result
 * and in the warnings that the folder's callback collects.
 */
#include "platform/AppFolder.h"

#include <gmock/gmock.h>

#include "platform/ImageFile.h"
#include "tests/platform/Pictures.h"
#include "tests/platform/Scratch.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An app's folder with one page picture, beside a folder that is not the app's.
struct AppFolderTest : testing::Test {
  // The order of the members matters: the paths need the scratch directory, and the folder's
  // callback writes to the warnings, so the folder is declared last.
  Scratch scratch;
  const fs::path root = scratch.path() / "app";
  const fs::path elsewhere = scratch.path() / "elsewhere";
  std::vector<std::string> warnings;
  platform::AppFolder folder{root, [this](const std::string& text) { warnings.push_back(text); }};

  AppFolderTest() {
    fs::create_directories(root / "bin/pages");
    fs::create_directories(elsewhere);
    scratch.write("app/bin/pages/page.png", clearPng(3, 2));
    scratch.write("elsewhere/picture.png", clearPng(3, 2));
    // It is no picture, so reading it would give another warning.
    scratch.write("elsewhere/secret", "not a picture");
  }
};

TEST_F(AppFolderTest, APictureThatALinkLeadsOutOfTheAppsFolderIsRefusedBeforeItIsOpened) {
  fs::create_symlink(elsewhere / "picture.png", root / "bin/pages/out.png");
  // A relative link is resolved from the directory that holds it: three steps up from
  // app/bin/pages is the scratch directory, where elsewhere lies.
  fs::create_symlink("../../../elsewhere/secret", root / "bin/pages/secret.png");
  fs::create_directory_symlink(elsewhere, root / "bin/linked");
  fs::create_symlink("page.png", root / "bin/pages/alias.png");
  for (const char* outside : {"bin/pages/out.png", "bin/pages/secret.png", "bin/linked/picture.png"}) {
    SCOPED_TRACE(outside);
    warnings.clear();
    EXPECT_FALSE(folder.readImage(outside));
    // Exactly one warning is allowed, so a refusal followed by an attempt to read fails here too.
    EXPECT_THAT(warnings, ElementsAre(testing::AllOf(
                              HasSubstr("The picture " + (root / outside).string()),
                              HasSubstr("leads out of the app's folder, to " + fs::canonical(elsewhere).string()))));
  }
  warnings.clear();
  EXPECT_TRUE(folder.readImage("bin/pages/alias.png")) << "a link within the folder";
  EXPECT_TRUE(folder.readImage((elsewhere / "picture.png").string())) << "named in full, as the adverts' are";
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AppFolderTest, PagesThatShowOnePictureShareItWhileItIsHeld) {
  fs::create_symlink("page.png", root / "bin/pages/alias.png");
  auto first = folder.readImage("bin/pages/page.png");
  ASSERT_TRUE(first);
  for (const char* same : {"bin/pages/page.png", "bin/pages/../pages/page.png", "./bin/pages/alias.png"}) {
    EXPECT_EQ(folder.readImage(same), first) << same;
  }
  // The number is kept rather than the pointer, which would hold the picture. Comparing addresses
  // would not do either, as a new picture may be given the old one's address.
  const int serial = dynamic_cast<const platform::ImageFile&>(*first).serial();
  first.reset();
  // Once none holds it, it is read anew, as it may have changed.
  const auto again = folder.readImage("bin/pages/page.png");
  ASSERT_TRUE(again);
  EXPECT_NE(dynamic_cast<const platform::ImageFile&>(*again).serial(), serial);
}

}  // namespace
