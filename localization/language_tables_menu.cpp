// The main menu's and its dialogs' texts. Order of every row: English, Russian, French, German,
// Spanish, Portuguese, Arabic, Japanese, Korean, Chinese (simplified), Vietnamese.
#include <string>

#include "core/modules.h"
#include "localization/all_languages.h"
#include "localization/language_table.h"

namespace rl::language_tables {
namespace {

using L = LanguageTable::Literals;
using Texts = LanguageTable::Texts;

// The same text in every language (texts the social network shows as they are).
Texts Everywhere(std::string_view text) {
    // Starts as eleven empty strings; fill then copies the text into each slot, so a lookup gives
    // the same text whatever the language index.
    Texts t;
    t.fill(std::string(text));
    return t;
}

// The invite note around the coins paid per invited friend.
Texts InviteNote(int coinsPerFriend) {
    // Each row holds the text before the number and the text after it. A pair is needed because
    // the word order differs: English has "coins/ friend" after the number, while Japanese, Korean
    // and Chinese put "per friend" in front of it and the coins behind. Spaces next to the number
    // belong to the halves, as the code that joins them adds none. The colour tag opens in the
    // first half and closes in the second, so a changed row has to keep both ends.
    static constexpr std::array<std::array<std::string_view, 2>, LanguageTable::kLanguageCount> kAround{{
        {"Send out invitations to your friends <color=green>(",
         " coins/ friend)</color>. The more friends you invite, the more coins you will get."},
        {"Отправь приглашения друзьям <color=green>(",
         " монет за друга)</color>. Чем больше друзей пригласишь, тем больше монет получишь."},
        {"Envoie des invitations à tes amis <color=green>(",
         " pièces/ ami)</color>. Plus tu invites d'amis, plus tu gagnes de pièces."},
        {"Lade deine Freunde ein <color=green>(",
         " Münzen/ Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du."},
        {"Envía invitaciones a tus amigos <color=green>(",
         " monedas/ amigo)</color>. Cuantos más amigos invites, más monedas conseguirás."},
        {"Envie convites para seus amigos <color=green>(",
         " moedas/ amigo)</color>. Quanto mais amigos você convidar, mais moedas ganhará."},
        {"أرسل دعوات إلى أصدقائك <color=green>(", " عملة/ صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر."},
        {"友だちに招待を送ろう<color=green>（1人につき", "コイン）</color>。招待する友だちが多いほど、もらえるコインも増えます。"},
        {"친구에게 초대장을 보내세요 <color=green>(친구당 ", "코인)</color>. 많은 친구를 초대할수록 더 많은 코인을 받습니다."},
        {"向好友发送邀请<color=green>（每位好友", "金币）</color>。邀请的好友越多，获得的金币就越多。"},
        {"Gửi lời mời đến bạn bè <color=green>(", " xu/ bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu."},
    }};
    // Plain digits with no thousands separator: 1000 reads "1000" in each language.
    const std::string coins = std::to_string(coinsPerFriend);
    Texts t;
    // With 500 coins the English text begins "Send out invitations to your friends
    // <color=green>(500 coins/ friend)</color>."
    for (size_t i = 0; i < t.size(); ++i) t[i] = std::string(kAround[i][0]) + coins + std::string(kAround[i][1]);
    return t;
}

// The share post's texts: the game's own line in every language but the last, which has its own
// (written without accents, as the post shows it).
Texts SharePost(std::string_view text, std::string_view vietnamese) {
    // Fills all eleven slots with the common text first, so that only the Vietnamese one has to be
    // replaced.
    Texts t = Everywhere(text);
    // Slot 10 is Vietnamese, the last place in the row order and the index IndexOfShort gives for
    // "VN". The number is written out here, so it has to change along with the language order.
    t[10] = std::string(vietnamese);
    return t;
}

}  // namespace

// Each row must hold exactly eleven texts in the language order. One too many doesn't compile, but
// one too few does: the missing slots at the end stay empty and those languages show a blank
// label. Two texts in swapped places also compile and show up only on screen. The order of the
// calls is the order of the keys in Keys(), and adding a key again replaces its texts but not its
// place.
void AddMenu(LanguageTable& t) {
    // A std::string rather than the string_view it comes from, so that the share texts below can
    // be joined to it with +.
    const std::string game(AllLanguages::gameName);
    // The three dots are part of the text in every language. TextLoading appends up to three of
    // its own, so a text like this one used there would grow to six.
    t.Add("menuWaitMoment", L{"Wait a moment...", "Минутку...", "Un instant...", "Einen Moment...", "Un momento...",
                              "Um momento...", "لحظة من فضلك...", "少々お待ちください...", "잠시만 기다려 주세요...",
                              "请稍等...", "Chờ một chút..."});
    // The Arabic texts are stored in reading order, first letter first. Laying them out from right
    // to left is the text engine's work, so they must not be reversed by hand here.
    t.Add("menuTapToPlay", L{"Tap to play", "Нажми и играй", "Touche pour jouer", "Tippen zum Spielen",
                             "Toca para jugar", "Toque para jogar", "انقر للعب", "タップしてプレイ", "탭하여 플레이",
                             "点击开始", "Chạm để chơi"});
    t.Add("menuGetFree",
          L{"FREE", "ДАРОМ", "GRATUIT", "GRATIS", "GRATIS", "GRÁTIS", "مجانًا", "無料", "무료", "免费", "MIỄN PHÍ"});
    // French and Spanish answer with yes and no ("Oui", "Sí"), so the text suits a switch beside a
    // label rather than the middle of a sentence. No text here also occurs in menuOff, which lets
    // IsTextOf tell the two states apart; a new translation has to keep it so.
    t.Add("menuOn", L{"On", "Вкл", "Oui", "An", "Sí", "Ligado", "تشغيل", "オン", "켜기", "开", "Bật"});
    t.Add("menuOff", L{"Off", "Выкл", "Non", "Aus", "No", "Desligado", "إيقاف", "オフ", "끄기", "关", "Tắt"});
    // The Russian, French, Spanish and Portuguese forms of this row and the next two are
    // masculine, in agreement with the word for "level" in menuLevelEffect. Beside a feminine
    // noun, such as their words for sensitivity in menuSensitivity, they would be wrong grammar.
    t.Add("menuLow", L{"Low", "Низкий", "Bas", "Niedrig", "Bajo", "Baixo", "منخفض", "低", "낮음", "低", "Thấp"});
    // Japanese and Chinese write low, medium and high with the same characters, so a match through
    // IsTextOf tells the level but not the language. Across the three rows no text repeats, so the
    // level itself is certain.
    t.Add("menuMedium",
          L{"Medium", "Средний", "Moyen", "Mittel", "Medio", "Médio", "متوسط", "中", "보통", "中", "Vừa"});
    t.Add("menuHigh", L{"High", "Высокий", "Élevé", "Hoch", "Alto", "Alto", "مرتفع", "高", "높음", "高", "Cao"});
    t.Add("menuFriend", L{"Friend", "Друзья", "Amis", "Freunde", "Amigos", "Amigos", "الأصدقاء", "フレンド", "친구",
                          "好友", "Bạn bè"});
    t.Add("menuCountry", L{"Country", "Страна", "Pays", "Land", "País", "País", "الدولة", "国", "국가", "国家",
                           "Quốc gia"});
    t.Add("menuApply", L{"Apply", "Выбрать", "Choisir", "Wählen", "Aplicar", "Aplicar", "تطبيق", "適用", "적용",
                         "应用", "Áp dụng"});
    // A button can be recognised by these texts through IsTextOf, so none of them may also be a
    // text of a state it is to be told apart from. As the rows stand, menuApply and menuCancel
    // share none. Spanish and Portuguese are both "Cancelar", which does no harm, since the check
    // doesn't ask for the language.
    t.Add("menuCancel", L{"Cancel", "Отмена", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル",
                          "취소", "取消", "Hủy"});
    t.Add("menuUpVideo", L{"Share video", "Поделиться видео", "Partager la vidéo", "Video teilen", "Compartir video",
                           "Compartilhar vídeo",
                           "مشاركة الفيديو", "動画をシェア", "영상 공유", "分享视频", "Chia sẻ video"});
    // Capitals are typed into the rows, as neither the table nor the lookup changes case. A new
    // title has to be written in capitals to match its neighbours.
    t.Add("menuMissions", L{"MISSIONS", "ЗАДАНИЯ", "MISSIONS", "MISSIONEN", "MISIONES", "MISSÕES", "المهام",
                            "ミッション", "미션", "任务", "NHIỆM VỤ"});
    t.Add("menuChallenge", L{"CHALLENGE", "ИСПЫТАНИЕ", "DÉFI", "CHALLENGE", "DESAFÍO", "DESAFIO", "التحدي",
                             "チャレンジ", "도전", "挑战", "THỬ THÁCH"});
    t.Add("menuTitleMissions", L{"Collect items", "Собери предметы", "Ramasse des objets", "Sammle Gegenstände",
                                 "Recoge objetos", "Colete itens", "اجمع العناصر", "アイテムを集めよう",
                                 "아이템 모으기", "收集道具", "Thu thập vật phẩm"});
    t.Add("menuTitleChallenge", L{"Collect letters", "Собери буквы", "Ramasse des lettres", "Sammle Buchstaben",
                                  "Recoge letras", "Colete letras", "اجمع الحروف", "文字を集めよう", "글자 모으기",
                                  "收集字母", "Thu thập chữ cái"});
    t.Add("menuNoMissions", L{"No missions", "Нет заданий", "Aucune mission", "Keine Missionen", "Sin misiones",
                              "Sem missões", "لا توجد مهام", "ミッションなし", "미션 없음", "暂无任务",
                              "Không có nhiệm vụ"});
    t.Add("menuNoChallenge", L{"No challenge", "Нет испытаний", "Aucun défi", "Keine Challenge", "Sin desafíos",
                               "Sem desafios", "لا توجد تحديات", "チャレンジなし", "도전 없음", "暂无挑战",
                               "Không có thử thách"});
    // Literals next to each other with no comma between them are joined into one text, and the
    // comma is what ends a language. Leaving out a comma between two languages merges them, moves
    // the later ones up a slot and leaves the last slot empty, all without a compile error. Leave
    // a space at the end of a piece where the sentence goes on, as the join adds none. The wording
    // points to a gift shown above, so it depends on where the page puts that picture.
    t.Add("menuNoteMissions",
          L{"While running, you will see different items on your way. Pick them up, if you collect the neccessary "
            "number, you will be rewarded with the gift as shown above.",
            "Во время бега на пути будут встречаться разные предметы. Собирай их: набери нужное количество и "
            "получи подарок, показанный выше.",
            "En courant, tu verras différents objets sur ton chemin. Ramasse-les : si tu en récupères le nombre "
            "nécessaire, tu recevras le cadeau indiqué ci-dessus.",
            "Beim Laufen siehst du verschiedene Gegenstände auf deinem Weg. Sammle sie ein: Erreichst du die nötige "
            "Anzahl, bekommst du das oben gezeigte Geschenk.",
            "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes la cantidad necesaria, "
            "recibirás el regalo que se muestra arriba.",
            "Enquanto corre, você verá vários itens pelo caminho. Pegue-os: se coletar a quantidade necessária, "
            "ganhará o presente mostrado acima.",
            "أثناء الجري سترى عناصر مختلفة في طريقك. اجمعها، وإذا جمعت العدد المطلوب ستحصل على الهدية الموضحة أعلاه.",
            "走っていると、道にいろいろなアイテムが現れます。拾い集めて必要な数に達すると、上に表示されたプレゼントがもらえます。",
            "달리는 동안 길 위에 여러 아이템이 나타납니다. 아이템을 주워 필요한 개수를 모으면 위에 표시된 선물을 받을 수 "
            "있습니다.",
            "奔跑时，路上会出现各种道具。把它们捡起来，收集到所需数量即可获得上方所示的礼物。",
            "Khi chạy, bạn sẽ thấy nhiều vật phẩm trên đường. Hãy nhặt chúng, nếu thu thập đủ số lượng cần thiết, "
            "bạn sẽ nhận được phần quà như hình trên."});
    // Speaks of the word above and of a random gift, so it holds only on a page that shows the
    // word over this note. The pieces are joined as in menuNoteMissions: the Chinese text is a
    // single literal, while the English one is made of two.
    t.Add("menuNoteChallenge",
          L{"While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
            "letters in the word above, you will be rewarded with a random gift.",
            "Во время бега на дороге будут появляться буквы. Собирай их: собери все буквы слова выше и получи "
            "случайный подарок.",
            "En courant, tu verras des lettres sur la route. Ramasse-les : si tu réunis toutes les lettres du mot "
            "ci-dessus, tu recevras un cadeau surprise.",
            "Beim Laufen erscheinen Buchstaben auf der Straße. Sammle sie: Hast du alle Buchstaben des Wortes oben, "
            "bekommst du ein zufälliges Geschenk.",
            "Mientras corres, verás letras en la carretera. Recógelas: si reúnes todas las letras de la palabra de "
            "arriba, recibirás un regalo sorpresa.",
            "Enquanto corre, você verá letras na estrada. Pegue-as: se juntar todas as letras da palavra acima, "
            "ganhará um presente surpresa.",
            "أثناء الجري ستظهر حروف على الطريق. اجمعها، وإذا أكملت كل حروف الكلمة أعلاه ستحصل على هدية عشوائية.",
            "走っていると、道にアルファベットが現れます。拾い集めて上の単語の文字をすべてそろえると、ランダムなプレゼントがもらえます。",
            "달리는 동안 길 위에 알파벳이 나타납니다. 글자를 주워 위 단어의 모든 글자를 모으면 무작위 선물을 받을 수 "
            "있습니다.",
            "奔跑时，路上会出现字母。把它们捡起来，集齐上方单词的全部字母即可获得随机礼物。",
            "Khi chạy, bạn sẽ thấy các chữ cái trên đường. Hãy nhặt chúng, nếu thu thập đủ các chữ cái của từ bên "
            "trên, bạn sẽ nhận được một phần quà ngẫu nhiên."});
    // Translated by meaning rather than word for word: French, German and Chinese, for example,
    // say leaderboard, and Russian and Spanish say records.
    t.Add("menuTopRun", L{"TOP RUN", "РЕКОРДЫ", "CLASSEMENT", "BESTENLISTE", "RÉCORDS", "RECORDES", "الأفضل",
                          "ランキング", "랭킹", "排行榜", "XẾP HẠNG"});
    // The Vietnamese text is the same as that of heroCharacters, so IsTextOf accepts it for both
    // keys and can't tell the two apart in that language.
    t.Add("menuHero",
          L{"HERO", "ГЕРОЙ", "HÉROS", "HELD", "HÉROE", "HERÓI", "البطل", "ヒーロー", "영웅", "英雄", "NHÂN VẬT"});
    t.Add("menuShop",
          L{"SHOP", "МАГАЗИН", "BOUTIQUE", "SHOP", "TIENDA", "LOJA", "المتجر", "ショップ", "상점", "商店", "CỬA HÀNG"});
    t.Add("menuOnline", L{"ONLINE", "ОНЛАЙН", "EN LIGNE", "ONLINE", "EN LÍNEA", "ONLINE", "أونلاين", "オンライン",
                          "온라인", "在线", "TRỰC TUYẾN"});
    t.Add("menuPlay",
          L{"PLAY", "ИГРАТЬ", "JOUER", "SPIELEN", "JUGAR", "JOGAR", "العب", "プレイ", "플레이", "开始", "CHƠI"});
    t.Add("menuGetHoverboard", L{"FREE HOVERBOARD", "ХОВЕРБОРД ДАРОМ", "HOVERBOARD GRATUIT", "GRATIS-HOVERBOARD",
                                 "HOVERBOARD GRATIS", "HOVERBOARD GRÁTIS", "لوح طائر مجاني", "無料ホバーボード",
                                 "무료 호버보드", "免费悬浮滑板", "VÁN BAY MIỄN PHÍ"});
    t.Add("menuGetKeys", L{"FREE KEYS", "КЛЮЧИ ДАРОМ", "CLÉS GRATUITES", "GRATIS-SCHLÜSSEL", "LLAVES GRATIS",
                           "CHAVES GRÁTIS", "مفاتيح مجانية", "無料カギ", "무료 열쇠", "免费钥匙", "CHÌA KHÓA MIỄN PHÍ"});
    t.Add("menuShare", L{"SHARE", "РЕПОСТ", "PARTAGER", "TEILEN", "COMPARTIR", "PARTILHAR", "مشاركة", "シェア",
                         "공유", "分享", "CHIA SẺ"});
    // French "PARTAGER" and Spanish "COMPARTIR" are also the texts of menuShare. The two keys must
    // therefore not be told apart by their text.
    t.Add("menuButtonShare", L{"SHARE NOW", "ПОДЕЛИТЬСЯ", "PARTAGER", "JETZT TEILEN", "COMPARTIR", "COMPARTILHAR",
                               "شارك الآن", "今すぐシェア", "지금 공유", "立即分享", "CHIA SẺ NGAY"});
    // The hero's name is typed into each of the eleven texts and isn't taken from the profile in
    // HeroProfiles. Renaming the hero there leaves this note with the old name until each row is
    // changed as well.
    t.Add("menuNoteShare",
          L{"Share this game with your friends on your Facebook page to unlock <color=green>Zarez</color> for free.",
            "Поделись игрой с друзьями на своей странице Facebook и бесплатно открой <color=green>Zarez</color>.",
            "Partage ce jeu avec tes amis sur ta page Facebook pour débloquer <color=green>Zarez</color> gratuitement.",
            "Teile dieses Spiel mit deinen Freunden auf deiner Facebook-Seite und schalte <color=green>Zarez</color> "
            "gratis frei.",
            "Comparte este juego con tus amigos en tu página de Facebook para desbloquear a <color=green>Zarez</color> "
            "gratis.",
            "Compartilhe este jogo com seus amigos na sua página do Facebook para desbloquear "
            "<color=green>Zarez</color> de graça.",
            "شارك هذه اللعبة مع أصدقائك على صفحتك في فيسبوك لتفتح <color=green>Zarez</color> مجانًا.",
            "Facebookページで友だちにこのゲームをシェアすると、<color=green>Zarez</color>が無料で解放されます。",
            "Facebook 페이지에서 친구들에게 이 게임을 공유하면 <color=green>Zarez</color>를 무료로 잠금 해제할 수 "
            "있습니다.",
            "在你的 Facebook 主页上与好友分享这款游戏，即可免费解锁<color=green>Zarez</color>。",
            "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa miễn phí "
            "<color=green>Zarez</color>."});
    t.Add("menuInvite", L{"INVITE", "ПОЗВАТЬ", "INVITER", "EINLADEN", "INVITAR", "CONVIDAR", "دعوة", "招待", "초대",
                          "邀请", "MỜI BẠN"});
    // Shares its French, Spanish and Portuguese texts with menuInvite, so here too the text
    // doesn't tell which of the two keys it came from.
    t.Add("menuButtonInvite", L{"INVITE NOW", "ПРИГЛАСИТЬ", "INVITER", "JETZT EINLADEN", "INVITAR", "CONVIDAR",
                                "ادعُ الآن", "今すぐ招待", "지금 초대", "立即邀请", "MỜI NGAY"});
    // The number of coins is read while the tables are being built, on the first lookup of any
    // text, and becomes part of the stored strings. A change to Modules::coinBonusInvite after
    // that doesn't reach this note, so the value has to be set before the first lookup.
    t.Add("menuNoteInvite", InviteNote(Modules::coinBonusInvite));
    t.Add("menuFindOpponents", L{"FIND OPPONENTS", "НАЙТИ СОПЕРНИКОВ", "TROUVER DES RIVAUX", "GEGNER SUCHEN",
                                 "BUSCAR RIVALES", "BUSCAR RIVAIS", "ابحث عن منافسين", "対戦相手を探す", "상대 찾기",
                                 "寻找对手", "TÌM ĐỐI THỦ"});
    t.Add("menuRate", L{"RATE US", "ОЦЕНИТЕ НАС", "NOTEZ-NOUS", "BEWERTE UNS", "VALÓRANOS", "AVALIE-NOS", "قيّمنا",
                        "評価する", "평가하기", "给我们评分", "ĐÁNH GIÁ"});
    t.Add("menuButtonRate", L{"RATE NOW", "ОЦЕНИТЬ", "NOTER", "BEWERTEN", "VALORAR", "AVALIAR", "قيّم الآن",
                              "今すぐ評価", "지금 평가", "立即评分", "ĐÁNH GIÁ NGAY"});
    // The tags are ordinary characters of the stored string. CharacterCount counts the opening tag
    // as 13 and the closing one as 8, so at 7 units per character a marked-up text adds 21 × 7 =
    // 147 to the width worked out from it. The tags go around the verb alone, and its place
    // differs between languages, so they have to move with the word when a text is reworded.
    t.Add("menuNoteRate",
          L{"<color=green>Rate</color> and review.", "<color=green>Оцени</color> и оставь отзыв.",
            "<color=green>Note</color> et commente le jeu.", "<color=green>Bewerte</color> und rezensiere uns.",
            "<color=green>Valora</color> y opina.", "<color=green>Avalie</color> e comente.",
            "<color=green>قيّم</color> واكتب رأيك.", "<color=green>評価</color>とレビューをお願いします。",
            "<color=green>평가</color>와 리뷰를 남겨 주세요.", "<color=green>评分</color>并留下评价。",
            "<color=green>Đánh giá</color> và nhận xét."});
    // The coloured word is the item's name as the language writes it in the sentence, so it is
    // part of each translation and isn't looked up from heroHoverboard. A change of that term has
    // to be made in both places, and in menuGetHoverboard.
    t.Add("menuNoteHoverboard",
          L{"Click the button below to get free <color=green>HOVERBOARD</color>.",
            "Нажми кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",
            "Appuie sur le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
            "Tippe unten auf den Knopf und hol dir ein <color=green>HOVERBOARD</color> gratis.",
            "Pulsa el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
            "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
            "اضغط على الزر أدناه لتحصل على <color=green>لوح طائر</color> مجانًا.",
            "下のボタンを押して、<color=green>ホバーボード</color>を無料でゲットしよう。",
            "아래 버튼을 눌러 <color=green>호버보드</color>를 무료로 받으세요.",
            "点击下方按钮，免费领取<color=green>悬浮滑板</color>。",
            "Nhấn nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí."});
    // Marks the word in orange where menuNoteHoverboard uses green. The colour is repeated in each
    // of the eleven texts, so changing it means changing every row.
    t.Add("menuNoteKeys",
          L{"Click the button below to get free <color=orange>KEYS</color>.",
            "Нажми кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
            "Appuie sur le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
            "Tippe unten auf den Knopf und hol dir <color=orange>SCHLÜSSEL</color> gratis.",
            "Pulsa el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
            "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
            "اضغط على الزر أدناه لتحصل على <color=orange>مفاتيح</color> مجانًا.",
            "下のボタンを押して、<color=orange>カギ</color>を無料でゲットしよう。",
            "아래 버튼을 눌러 <color=orange>열쇠</color>를 무료로 받으세요.",
            "点击下方按钮，免费领取<color=orange>钥匙</color>。",
            "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí."});
    // A separate key from menuWaitMoment, with different wording in each language, so changing one
    // leaves the other as it was.
    t.Add("menuPleaseWait", L{"Please wait...", "Подождите...", "Patiente...", "Bitte warten...", "Espera...",
                              "Aguarde...", "يرجى الانتظار...", "お待ちください...", "기다려 주세요...", "请稍候...",
                              "Vui lòng đợi..."});
    t.Add("menuClickView", L{"Click to watch", "Нажми и смотри", "Touche pour regarder", "Tippen zum Ansehen",
                             "Toca para ver", "Toque para assistir", "انقر للمشاهدة", "タップして視聴", "탭하여 시청",
                             "点击观看", "Nhấn để xem"});
    t.Add("menuSetting", L{"SETTINGS", "НАСТРОЙКИ", "RÉGLAGES", "OPTIONEN", "AJUSTES", "AJUSTES", "الإعدادات", "設定",
                           "설정", "设置", "CÀI ĐẶT"});
    t.Add("menuLanguage", L{"LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어",
                            "语言", "NGÔN NGỮ"});
    t.Add("menuBGMusic", L{"BACKGROUND MUSIC", "ФОНОВАЯ МУЗЫКА", "MUSIQUE DE FOND", "HINTERGRUNDMUSIK",
                           "MÚSICA DE FONDO", "MÚSICA DE FUNDO", "الموسيقى الخلفية", "BGM", "배경 음악", "背景音乐",
                           "NHẠC NỀN"});
    t.Add("menuActionSound", L{"GAME SOUNDS", "ЗВУКИ ИГРЫ", "EFFETS SONORES", "SOUNDEFFEKTE", "SONIDOS",
                               "SONS DO JOGO", "أصوات اللعبة", "効果音", "게임 효과음", "游戏音效", "ÂM THANH"});
    t.Add("menuLevelEffect", L{"LEVEL OF EFFECTS", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU DES EFFETS", "EFFEKTSTUFE",
                               "NIVEL DE EFECTOS", "NÍVEL DE EFEITOS", "مستوى المؤثرات", "エフェクト品質", "효과 수준",
                               "特效等级", "MỨC HIỆU ỨNG"});
    t.Add("menuSkyEffect", L{"SKY EFFECTS", "ЭФФЕКТЫ НЕБА", "EFFETS DU CIEL", "HIMMELSEFFEKTE", "EFECTOS DEL CIELO",
                             "EFEITOS DO CÉU", "مؤثرات السماء", "空のエフェクト", "하늘 효과", "天空特效",
                             "HIỆU ỨNG BẦU TRỜI"});
    t.Add("menuSensitivity", L{"SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT", "SENSIBILIDAD",
                               "SENSIBILIDADE", "الحساسية", "感度", "감도", "灵敏度", "ĐỘ NHẠY"});
    t.Add("menuSpeedJump", L{"JUMP SPEED", "СКОРОСТЬ ПРЫЖКА", "VITESSE DE SAUT", "SPRUNGTEMPO", "VELOCIDAD DE SALTO",
                             "VELOCIDADE DO PULO", "سرعة القفز", "ジャンプ速度", "점프 속도", "跳跃速度",
                             "TỐC ĐỘ NHẢY"});
    // Each text has a line break before its note in brackets, so the label needs room for two
    // lines and a new translation has to keep the break. Lookups match the key letter for letter:
    // it must be written in the calling code exactly as it is here, or the key itself appears on
    // screen.
    t.Add("menuCompititor",
          L{"COMPETITOR\n(Need to reset)", "СОПЕРНИКИ\n(нужен перезапуск)", "ADVERSAIRES\n(redémarrage requis)",
            "GEGNER\n(Neustart nötig)", "RIVALES\n(requiere reinicio)", "RIVAIS\n(requer reinício)",
            "المنافسون\n(يتطلب إعادة التشغيل)", "対戦相手\n(再起動が必要)", "상대\n(재시작 필요)", "对手\n(需要重启)",
            "ĐỐI THỦ\n(cần khởi động lại)"});
    t.Add("menuCurvedWorld", L{"CURVED WORLD", "ИЗОГНУТЫЙ МИР", "MONDE COURBÉ", "GEKRÜMMTE WELT", "MUNDO CURVO",
                               "MUNDO CURVO", "العالم المنحني", "カーブワールド", "곡선 월드", "弯曲世界",
                               "THẾ GIỚI CONG"});
    t.Add("menuPrivacyPolicy", L{"PRIVACY POLICY", "КОНФИДЕНЦИАЛЬНОСТЬ", "CONFIDENTIALITÉ", "DATENSCHUTZ",
                                 "PRIVACIDAD", "PRIVACIDADE", "سياسة الخصوصية", "プライバシーポリシー",
                                 "개인정보 처리방침", "隐私政策", "CHÍNH SÁCH BẢO MẬT"});
    t.Add("menuQuitGame", L{"QUIT GAME", "ВЫЙТИ ИЗ ИГРЫ", "QUITTER", "BEENDEN", "SALIR", "SAIR DO JOGO",
                            "الخروج من اللعبة", "ゲーム終了", "게임 종료", "退出游戏", "THOÁT GAME"});
    // The joined strings are temporaries, which last until the end of this statement. That is long
    // enough, because SharePost takes views of them and copies the characters into the strings it
    // returns. The English slot reads "Rushline is a fun, addicting, endless running game.", and
    // so do all the others except Vietnamese.
    t.Add("menuInforDetail", SharePost(game + " is a fun, addicting, endless running game.",
                                       game + " rat vui. hap dan, mot the loai tro choi chay vo han."));
    t.Add("menuInforStart", SharePost("I scored", "Toi dat duoc"));
    t.Add("menuInforEnd", SharePost("points, in " + game + ", what about you?",
                                    "diem, trong tro choi " + game + ", con ban thi sao?"));
    // The same English text for all eleven languages, so a change of language leaves it as it is.
    // Translating it means replacing Everywhere with a full row.
    t.Add("menuMessageInvite", Everywhere("Come play this great game!"));
    t.Add("menuTitleInvite", Everywhere("INVITE FRIENDS"));
    t.Add("menuLogIn", L{"LOG IN", "ВОЙТИ", "CONNEXION", "ANMELDEN", "ENTRAR", "ENTRAR", "تسجيل الدخول", "ログイン",
                         "로그인", "登录", "ĐĂNG NHẬP"});
    t.Add("menuEnterName", L{"Type your name", "Введи своё имя", "Entre ton nom", "Gib deinen Namen ein",
                             "Escribe tu nombre", "Digite seu nome", "اكتب اسمك", "名前を入力", "이름을 입력하세요",
                             "输入你的名字", "Nhập tên của bạn"});
    t.Add("menuNoConnection", L{"NO CONNECTION", "НЕТ СОЕДИНЕНИЯ", "PAS DE CONNEXION", "KEINE VERBINDUNG",
                                "SIN CONEXIÓN", "SEM CONEXÃO", "لا يوجد اتصال", "接続できません", "연결 안 됨", "无法连接",
                                "KHÔNG CÓ KẾT NỐI"});
    // Tells the player that there are no rivals yet, while menuNoConnection says that the
    // connection is missing. Using one in place of the other would give the wrong cause.
    t.Add("menuNoOpponents", L{"NO OPPONENTS YET", "ПОКА НЕТ СОПЕРНИКОВ", "PAS ENCORE DE RIVAUX",
                               "NOCH KEINE GEGNER", "AÚN NO HAY RIVALES", "AINDA SEM RIVAIS", "لا يوجد منافسون بعد",
                               "対戦相手がいません", "아직 상대가 없습니다", "暂无对手", "CHƯA CÓ ĐỐI THỦ"});
    // The last menu key, so the keys that AddPlay brings in come after it in Keys(). A key added
    // below this one takes its place between the two groups.
    t.Add("menuTagline", L{"ENDLESS RUN", "БЕСКОНЕЧНЫЙ ЗАБЕГ", "COURSE SANS FIN", "ENDLOSER LAUF", "CARRERA SIN FIN",
                           "CORRIDA SEM FIM", "جري بلا نهاية", "エンドレスラン", "끝없는 달리기", "无尽奔跑",
                           "CHẠY BẤT TẬN"});
}

}  // namespace rl::language_tables
