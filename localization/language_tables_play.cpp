// The texts shown during a run (HUD, banners, tutorial and the in-run dialogs). Order of every row:
// English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese
// (simplified), Vietnamese.
#include "localization/language_table.h"

namespace rl::language_tables {
namespace {
using L = LanguageTable::Literals;
}  // namespace

// Registers the texts a player meets during a run: banners, win and lose messages, the first-run
// bonus dialog, the tutorial hints, and the captions for reviving, settings and the countdown.
// Every entry is one key with one row of eleven texts. Several texts are halves of a pair or leave
// room for a number, so they have to be edited together with their partner or with the gap kept.
// Colour tags and line breaks sit inside the strings and must survive translation, with each
// opening tag closed in the same text.
void AddPlay(LanguageTable& t) {
    // The banners have two lines, top and bottom; where a language puts the words the other way
    // round the lines swap words, not places.
    t.Add("playBonus",
          L{"BONUS", "БОНУСНАЯ", "ROUTE", "BONUS-", "CAMINO", "ESTRADA", "طريق", "ボーナス", "보너스", "奖励", "ĐƯỜNG"});
    // Lower half of the playBonus banner: English reads BONUS over ROAD, French ROUTE over BONUS.
    // The German top line ends in a hyphen, so BONUS- and STRASSE read as one compound word.
    t.Add("playRoad", L{"ROAD", "ДОРОГА", "BONUS", "STRASSE", "BONUS", "BÔNUS", "المكافأة", "ロード", "로드", "之路",
                        "THƯỞNG"});
    // In French, Spanish, Portuguese, Arabic and Vietnamese this is just the word for road, the
    // same as in playLoseTop. There the lower line alone tells a lucky road from an unlucky one.
    t.Add("playWinTop", L{"LUCKY", "ВЕЗУЧАЯ", "ROUTE", "GLÜCKS-", "CAMINO", "ESTRADA", "طريق", "ラッキー", "행운의",
                          "幸运", "ĐƯỜNG"});
    t.Add("playLoseTop", L{"UNLUCKY", "НЕВЕЗУЧАЯ", "ROUTE", "PECH-", "CAMINO", "ESTRADA", "طريق", "アンラッキー",
                           "불운의", "倒霉", "ĐƯỜNG"});
    // Belongs under playWinTop: Spanish gives CAMINO over DE LA SUERTE. Paired with playLoseTop it
    // would lose the meaning in the languages that put the road first.
    t.Add("playWinDown", L{"ROAD", "ДОРОГА", "CHANCEUSE", "STRASSE", "DE LA SUERTE", "DA SORTE", "الحظ", "ロード", "길",
                           "之路", "MAY MẮN"});
    // English, Russian, German, Japanese, Korean and Chinese repeat playWinDown here, because
    // their top line already says unlucky. A new word for road in those languages has to go into
    // both rows.
    t.Add("playLoseDown", L{"ROAD", "ДОРОГА", "MAUDITE", "STRASSE", "MALDITO", "DO AZAR", "النحس", "ロード", "길",
                            "之路", "XUI XẺO"});
    t.Add("playYouWin", L{"YOU WIN!", "ПОБЕДА!", "GAGNÉ !", "GEWONNEN!", "¡GANASTE!", "VOCÊ VENCEU!", "فزت!", "勝利！",
                          "승리!", "你赢了！", "BẠN THẮNG!"});
    t.Add("playYouLose", L{"YOU LOSE!", "ПОРАЖЕНИЕ!", "PERDU !", "VERLOREN!", "¡PERDISTE!", "VOCÊ PERDEU!", "خسرت!",
                           "敗北…", "패배!", "你输了！", "BẠN THUA!"});
    // The form that follows a number, not a heading: Russian has the genitive МОНЕТ, while the
    // shop's heading shopBuyCoin has МОНЕТЫ. The two keys can't stand in for each other.
    t.Add("playCoins",
          L{"COINS", "МОНЕТ", "PIÈCES", "MÜNZEN", "MONEDAS", "MOEDAS", "عملة", "コイン", "코인", "金币", "XU"});
    // Each row has exactly one plain question mark where the count belongs. Its place varies:
    // German and Japanese start with it, English has it in the middle. Keep that single mark in
    // any new wording, and add no question mark as punctuation.
    t.Add("playWinXTimes", L{"WIN ? TIMES", "ПОБЕДИ ? РАЗ", "GAGNE ? FOIS", "? MAL GEWINNEN", "GANA ? VECES",
                             "VENÇA ? VEZES", "اربح ? مرات", "?回勝利", "?회 승리", "获胜?次", "THẮNG ? LẦN"});
    t.Add("playBonusTitle", L{"FIRST RUN BONUS", "ПЕРВЫЙ БОНУС", "BONUS DE BIENVENUE", "STARTBONUS",
                              "BONO DE BIENVENIDA", "BÔNUS INICIAL", "مكافأة الترحيب", "初回ボーナス",
                              "첫 플레이 보너스", "首次奖励", "QUÀ LẦN ĐẦU"});
    t.Add("playBonusButton",
          L{"OKAY", "ОК", "OK", "OK", "VALE", "OK", "حسنًا", "OK", "확인", "好的", "ĐỒNG Ý"});
    // The amount 5000 and the name Vavuzuri SL are typed into every row, so a change of either
    // means eleven edits. Adjacent literals join with nothing between them, which is why a piece
    // that breaks between words ends in a space. Take care with the commas too: one lost between
    // two languages would silently glue their texts together.
    t.Add("playBonusContent",
          L{"You get <color=orange>5000</color> coins and unlock the <color=green>Vavuzuri SL</color> for the first "
            "time play.",
            "Ты получаешь <color=orange>5000</color> монет и открываешь <color=green>Vavuzuri SL</color> за первую "
            "игру.",
            "Pour ta première partie, tu reçois <color=orange>5000</color> pièces et tu débloques le "
            "<color=green>Vavuzuri SL</color>.",
            "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
            "<color=green>Vavuzuri SL</color> frei.",
            "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
            "<color=green>Vavuzuri SL</color>.",
            "Na sua primeira partida você ganha <color=orange>5000</color> moedas e desbloqueia o "
            "<color=green>Vavuzuri SL</color>.",
            "تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Vavuzuri SL</color> في أول لعبة لك.",
            "初めてのプレイで<color=orange>5000</color>コインを獲得し、<color=green>Vavuzuri SL</color>が解放されます。",
            "첫 플레이 보상으로 <color=orange>5000</color>코인을 받고 <color=green>Vavuzuri SL</color>이 잠금 "
            "해제됩니다.",
            "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Vavuzuri SL</color>。",
            "Bạn nhận được <color=orange>5000</color> xu và mở khóa <color=green>Vavuzuri SL</color> cho lần chơi "
            "đầu tiên."});
    t.Add("playHighScore", L{"HIGH SCORE", "РЕКОРД", "RECORD", "REKORD", "RÉCORD", "RECORDE", "أعلى نتيجة",
                             "ハイスコア", "최고 점수", "最高分", "KỶ LỤC"});
    // Each direction has its own full phrase, because the words around it change as well: French
    // says "à gauche" but "vers le haut", so one template with a swapped word would not work.
    t.Add("playSwipeLeft", L{"Swipe left", "Свайп влево", "Glisse à gauche", "Nach links wischen",
                             "Desliza a la izquierda", "Deslize para a esquerda", "اسحب لليسار", "左にスワイプ",
                             "왼쪽으로 스와이프", "向左滑动", "Vuốt sang trái"});
    t.Add("playSwipeRight", L{"Swipe right", "Свайп вправо", "Glisse à droite", "Nach rechts wischen",
                              "Desliza a la derecha", "Deslize para a direita", "اسحب لليمين", "右にスワイプ",
                              "오른쪽으로 스와이프", "向右滑动", "Vuốt sang phải"});
    t.Add("playSwipeUp", L{"Swipe up", "Свайп вверх", "Glisse vers le haut", "Nach oben wischen",
                           "Desliza hacia arriba", "Deslize para cima", "اسحب للأعلى", "上にスワイプ", "위로 스와이프",
                           "向上滑动", "Vuốt lên"});
    t.Add("playSwipeDown", L{"Swipe down", "Свайп вниз", "Glisse vers le bas", "Nach unten wischen",
                             "Desliza hacia abajo", "Deslize para baixo", "اسحب للأسفل", "下にスワイプ",
                             "아래로 스와이프", "向下滑动", "Vuốt xuống"});
    // Every row breaks once, and the lime name falls on the second line. Keep the break when
    // rewording, as it sets the shape of the hint.
    t.Add("playUseHoverboard",
          L{"Double tap to\nuse <color=lime>HOVERBOARD</color>", "Двойное касание —\n<color=lime>ХОВЕРБОРД</color>",
            "Touche deux fois pour\nle <color=lime>HOVERBOARD</color>", "Doppelt tippen für\ndas <color=lime>HOVERBOARD</color>",
            "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
            "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
            "انقر مرتين\nلاستخدام <color=lime>اللوح الطائر</color>", "ダブルタップで\n<color=lime>ホバーボード</color>を使おう",
            "더블 탭하여\n<color=lime>호버보드</color> 사용", "双击屏幕\n使用<color=lime>悬浮滑板</color>",
            "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>"});
    // Here the coloured name stands on the first line and the instruction on the second, the
    // reverse of playUseHoverboard. This one asks for a button, not a double tap.
    t.Add("playUseHoverbike",
          L{"To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
            "Чтобы взять <color=lime>ХОВЕРБАЙК</color>,\nнажми кнопку со значком",
            "Pour le <color=lime>HOVERBIKE</color>\ntouche le bouton à l'icône",
            "Für das <color=lime>HOVERBIKE</color>\ntippe auf den Knopf mit dem Symbol",
            "Para usar la <color=lime>HOVERBIKE</color>\ntoca el botón con el icono",
            "Para usar a <color=lime>HOVERBIKE</color>\ntoque no botão com o ícone",
            "لاستخدام <color=lime>الدراجة الطائرة</color>\nانقر على الزر ذي الأيقونة",
            "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",
            "<color=lime>호버바이크</color>를 쓰려면\n아이콘 버튼을 탭하세요",
            "要使用<color=lime>悬浮摩托</color>\n请点击带图标的按钮",
            "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng"});
    // Praise on the first line, the coloured call to start on the second, in all rows.
    t.Add("playBeginMove",
          L{"Gorgeous moves!\n<color=lime>Let's GO!</color>", "Отличные движения!\n<color=lime>ВПЕРЁД!</color>",
            "Superbes mouvements !\n<color=lime>C'est parti !</color>", "Starke Moves!\n<color=lime>LOS GEHT'S!</color>",
            "¡Movimientos geniales!\n<color=lime>¡VAMOS!</color>", "Movimentos incríveis!\n<color=lime>VAMOS LÁ!</color>",
            "حركات رائعة!\n<color=lime>هيا بنا!</color>", "見事な動き！\n<color=lime>さあ行こう！</color>",
            "멋진 움직임!\n<color=lime>출발!</color>", "动作漂亮！\n<color=lime>出发吧！</color>",
            "Động tác tuyệt vời!\n<color=lime>Đi thôi!</color>"});
    t.Add("playSaveMe", L{"SAVE ME!", "СПАСИ МЕНЯ!", "SAUVE-MOI !", "RETTE MICH!", "¡SÁLVAME!", "ME SALVE!",
                          "أنقذني!", "助けて！", "구해 줘!", "救救我！", "CỨU TÔI!"});
    t.Add("playSetting", L{"SETTINGS", "ОПЦИИ", "RÉGLAGES", "OPTIONEN", "AJUSTES", "AJUSTES", "الإعدادات", "設定",
                           "설정", "设置", "CÀI ĐẶT"});
    t.Add("playGoHome", L{"HOME", "ДОМОЙ", "ACCUEIL", "MENÜ", "INICIO", "INÍCIO", "الرئيسية", "ホーム", "홈", "主页",
                          "TRANG CHỦ"});
    // Carries no number; the wording leads up to one that is shown separately. Japanese says
    // "until the start" and Chinese simply "countdown".
    t.Add("playStartIn", L{"START IN", "СТАРТ ЧЕРЕЗ", "DÉPART DANS", "START IN", "EMPIEZA EN", "COMEÇA EM",
                           "البدء خلال", "スタートまで", "시작까지", "倒计时", "BẮT ĐẦU SAU"});
    // The colon is part of the text, so code that adds the number should not add another. French
    // puts a space before it and Chinese uses the full-width colon.
    t.Add("playKeyNeed", L{"NEED KEYS:", "НУЖНО КЛЮЧЕЙ:", "CLÉS REQUISES :", "SCHLÜSSEL NÖTIG:", "LLAVES NECESARIAS:",
                           "CHAVES NECESSÁRIAS:", "المفاتيح المطلوبة:", "必要なカギ:", "필요한 열쇠:", "所需钥匙：",
                           "CẦN CHÌA KHÓA:"});
}

}  // namespace rl::language_tables
