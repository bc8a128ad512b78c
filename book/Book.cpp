/*
 * Builds the book's scene and ties its parts to the host. A deferred step reads and parses the
 * page list; if that succeeds, the leaves and tap areas are made, the leaves riffle to the
 * starting spread, and the pages load one after another until the host is told that the book is
 * ready. Clicks go through one handler, which sorts them into recipes, arrows and other buttons.
 * leaves_ and tapAreas_ are null until the list has been parsed.
 */
#include "book/Book.h"

#include "book/GUILoader.h"
#include "book/Hint.h"
#include "stage/Stage.h"

namespace book {

using namespace stage;

namespace {

constexpr const char* dataURL = "pages.xml";
constexpr const char* shareText = "Hey! Look at these yummy recipes #Quillora";
// A spread is numbered by its right-hand page, so at 14 all seven leaves of a 14-page book lie on
// the left and the right arrow is hidden.
constexpr int backCoverSpread = 14;
// Resting looks must be odd frames, as ButtonClip takes the even frame after each for its pressed
// look.
constexpr int musicOnFrame = 1;
constexpr int musicOffFrame = 3;

}  // namespace

Book::Book(BookHost& host, int currentOpenPage) : Node("book"), host_(host), currentOpenPage(currentOpenPage) {
  pageListLoader = &add<GUILoader>(view.width, view.height);
  add<Picture>("book/table");
  addButtons();
  // Put off to the clock, so that the host cannot hear of a failed list while this constructor is
  // still running.
  current().clock().later(*this, [this] { onConfigLoadComplete(); });
}

void Book::addButtons() {
  buttons_ = &add<Node>("buttons");
  const auto place = [this](const std::string& button, Point at) -> ButtonClip& {
    return buttons_->add<ButtonClip>(button, "book/" + button, at);
  };
  place("homeButton", {752, 90});
  place("musicButton", {752, 142}).gotoAndStop(host_.isMusicOff() ? musicOffFrame : musicOnFrame);
  place("moreGamesButton", {752, 194});
  place("rightButton", {760, 260});
  place("shareButton", {47, 90});
  place("rateUsButton", {47, 142});
  place("leftButton", {39, 260}).visible = false;
}

void Book::onConfigLoadComplete() {
  const Services& services = current().services();
  const std::string given = services.device.parameter("data");
  const std::string file = given.empty() ? dataURL : given;
  const TextFile read = services.files.readText(file);
  const auto list = read.text ? PageList::parse(*read.text) : read.problem;
  if (const auto* problem = std::get_if<std::string>(&list)) {
    // The parser's messages begin with a colon, to follow the file name: "The page list pages.xml:
    // it lists no page".
    services.device.warn("The page list " + file + *problem);
    return host_.onPageListFailed();
  }
  pageListLoader->drop();
  initializeBook(std::get<PageList>(list));
  pageLoader_loadNext(0);
}

void Book::initializeBook(const PageList& list) {
  leaves_ = &add<Leaves>(list);
  tapAreas_ = &add<TapAreas>();
  leaves_->events.connect(*this, [this](const PageEvent&) { onPageChanged(); });
  leaves_->onCornerPressed.connect(*this, [this] { removeHint(); });
  leaves_->onCornerReleased.connect(*this, [this] { host_.playPageSound(); });
  // For spread 0 no leaf turns and no page change is reported, so the arrows keep the state that
  // addButtons gave them.
  leaves_->riffleTo(currentOpenPage);

  current().onKey.connect(*this, [this](Key key) { leaves_->turnByKey(key); });
  listenToButtons();
}

void Book::pageLoader_loadNext(size_t page) {
  if (page == leaves_->pages().size()) return host_.onBookReady();
  PageObject& next = *leaves_->pages().at(page);
  // Connected before the load starts, so that no report is missed. A picture that fails is
  // reported too, and the chain goes on.
  next.events.connect(*this, [this, page](const PageEvent&) { pageLoader_loadNext(page + 1); });
  next.loadContent();
}

void Book::onPageChanged() {
  button("leftButton").visible = currentPage() != 0;
  button("rightButton").visible = currentPage() != backCoverSpread;
  tapAreas_->nameAfter(currentPage());
}

void Book::showHintF() {
  if (hint) return;
  hint = &add<Hint>();
  buttons_->letPointerPass();
}

void Book::removeHint() {
  if (!hint) return;
  hint->drop();
  buttons_->pointerChildren = true;
}

void Book::listenToButtons() {
  on(Pointer::press, [](const PointerEvent& event) {
    if (auto* pressed = dynamic_cast<ButtonClip*>(&event.target)) pressed->showPressed();
  });
  // Heard at the root, since the pointer may have left the button before it is let go.
  current().root().on(Pointer::release, *this, [this](const PointerEvent&) {
    if (host_.isLoading()) return;
    for (const auto& each : buttons_->children()) button(each->name).showReleased();
  });
  on(Pointer::click, [this](const PointerEvent& event) { onClick(event.target); });
}

void Book::onClick(Node& target) {
  if (host_.isLoading()) return;
  if (tapAreas_->holds(target)) return host_.onRecipeClick(target.name);
  if (!buttons_->holds(target)) return;
  if (target.name == "rightButton") return onArrowClick(Side::right);
  if (target.name == "leftButton") return onArrowClick(Side::left);

  host_.playClickSound();
  const Services& services = current().services();
  if (target.name == "homeButton") {
    // Nothing here turns this back on, so a second click cannot call onHomeClick again.
    target.pointerEnabled = false;
    host_.onHomeClick();
  } else if (target.name == "musicButton") {
    host_.setMusicOff(!host_.isMusicOff());
    button(target.name).gotoAndStop(host_.isMusicOff() ? musicOffFrame : musicOnFrame);
  } else if (target.name == "moreGamesButton") {
    services.links.follow("moreGames");
  } else if (target.name == "rateUsButton") {
    services.links.follow("storeListing");
  } else if (target.name == "shareButton") {
    services.shareSheet.share({std::string(shareText) + " " + services.links.address("storeListing")});
  }
}

void Book::onArrowClick(Side from) {
  if (!leaves_->turnByArrow(from)) return;
  if (from == Side::right) removeHint();
  host_.playPageSound();
}

}  // namespace book
