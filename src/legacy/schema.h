// The keys of the records in the learning catalogues.
#pragma once

namespace quillory::Schema {

namespace Categories {
// These constants are pointers, so == between one of them and another string pointer compares
// addresses. Compare the text instead, for example through std::string_view.
inline constexpr const char* Id = "id";
inline constexpr const char* Sequence = "sq";
inline constexpr const char* Name = "nm";
inline constexpr const char* Description = "ds";
inline constexpr const char* TextureName = "tn";
inline constexpr const char* Cost = "cost";
inline constexpr const char* Quantity = "qt";
inline constexpr const char* Url = "url";
inline constexpr const char* Type = "type";
}  // namespace Categories

namespace ReadAlphabets {
// The first four spellings match those in Categories, but the constants are separate: changing a
// key there leaves this one as it is.
inline constexpr const char* Id = "id";
inline constexpr const char* Sequence = "sq";
inline constexpr const char* Name = "nm";
inline constexpr const char* Description = "ds";
inline constexpr const char* ClipName = "clipName";
inline constexpr const char* ArrayWord = "arrayWord";
}  // namespace ReadAlphabets

namespace ReadAlphabets::Word {
// Inside this namespace Id, Name and ClipName hide those of ReadAlphabets. Name differs in its
// text too, "name" here and "nm" in the enclosing namespace, so the two cannot be swapped.
inline constexpr const char* Id = "id";
inline constexpr const char* Name = "name";
inline constexpr const char* ClipName = "clipName";
inline constexpr const char* ImageUrl = "imageUrl";
inline constexpr const char* ClipUrl = "clipUrl";
inline constexpr const char* IsLoad = "isLoad";
}  // namespace ReadAlphabets::Word

namespace SpellAlphabets {
inline constexpr const char* Id = "id";
// The prefixes keep apart two clip names, for the character and for the word, that would otherwise
// both be clipName.
inline constexpr const char* CharClipName = "charClipName";
inline constexpr const char* WordName = "wordName";
inline constexpr const char* WordClipName = "wordClipName";
inline constexpr const char* WordImageUrl = "wordImageUrl";
inline constexpr const char* WordClipUrl = "wordClipUrl";
// Not the same text as isLoad in ReadAlphabets::Word.
inline constexpr const char* IsLoadByUrl = "isLoadByUrl";
}  // namespace SpellAlphabets

namespace WriteAlphabets {
inline constexpr const char* Id = "id";
inline constexpr const char* Sequence = "sq";
inline constexpr const char* Name = "nm";
inline constexpr const char* Description = "ds";
inline constexpr const char* ClipName = "clipName";
}  // namespace WriteAlphabets

namespace Defficulty {
// Unlike the keys around them, these begin with a capital, and a lookup that respects case needs
// them exactly so.
inline constexpr const char* Easy = "Easy";
inline constexpr const char* Medium = "Medium";
inline constexpr const char* Hard = "Hard";
}  // namespace Defficulty

namespace Defficulty::Cards {
inline constexpr const char* Id = "id";
inline constexpr const char* Name = "nm";
inline constexpr const char* ArrayObject = "arrayObject";
}  // namespace Defficulty::Cards

namespace Items {
inline constexpr const char* Id = "id";
inline constexpr const char* ImageName = "imageName";
inline constexpr const char* ClipName = "clipName";
}  // namespace Items

namespace Transforms {
inline constexpr const char* Position = "ps";
inline constexpr const char* Rotation = "rt";
inline constexpr const char* Scale = "sc";
}  // namespace Transforms

}  // namespace quillory::Schema
