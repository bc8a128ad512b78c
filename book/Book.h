#pragma once

#include <string>

#include "book/ButtonClip.h"
#include "book/Leaves.h"
#include "book/TapAreas.h"

namespace book {

/// What the book needs of whoever shows it.
class BookHost {
 public:
  virtual ~BookHost() = default;

  /// The last page image has arrived.
  virtual void onBookReady() = 0;
  /// No book can be made of the page list.
  virtual void onPageListFailed() = 0;
  virtual void onRecipeClick(const std::string& game) = 0;
  virtual void onHomeClick() = 0;

  /// While a change of screen is under way, clicks are ignored.
  virtual bool isLoading() const = 0;
  virtual bool isMusicOff() const = 0;
  virtual void setMusicOff(bool off) = 0;
  virtual void playClickSound() = 0;
  virtual void playPageSound() = 0;
};

/// The recipe book on its table, with its buttons. Its loads, leaves and hint all end with it.
class Book final : public stage::Node {
 public:
  /// Starts to load the page list, and then opens at the spread `currentOpenPage`.
  Book(BookHost& host, int currentOpenPage);

  /// The spread that lies open, or that will when the page list has arrived.
  int currentPage() const { return leaves_ ? leaves_->currentPage() : currentOpenPage; }
  /// Shows how to turn a page. The buttons are off until a corner is pressed.
  void showHintF();

 private:
  void addButtons();
  void onConfigLoadComplete();
  void initializeBook(const PageList& list);
  void pageLoader_loadNext(size_t page);
  void onPageChanged();
  void removeHint();

  void listenToButtons();
  void onClick(stage::Node& target);
  void onArrowClick(Side from);
  ButtonClip& button(std::string_view name) const { return buttons_->get<ButtonClip>(name); }

  BookHost& host_;
  int currentOpenPage;
  stage::Node* pageListLoader = nullptr;
  stage::Node* buttons_ = nullptr;
  Leaves* leaves_ = nullptr;
  TapAreas* tapAreas_ = nullptr;
  stage::Ref<stage::Node> hint;
};

}  // namespace book
