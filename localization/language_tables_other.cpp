// The result and box pages' texts and the reminder notification. Order of every row: English,
// Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese (simplified),
// Vietnamese.
#include <string>

#include "localization/all_languages.h"
#include "localization/language_table.h"

namespace rl::language_tables {
namespace {
using L = LanguageTable::Literals;
}  // namespace

// Fills the passed table with the texts of the result and box pages and of the reminder
// notification. One-line texts go in through Add under a key. Bonus items go in through AddNested,
// which puts several rows under a single key. A row carries no language tags, so a text's position
// is its sole link to a language, and a dropped or swapped entry gives a player the wrong
// language. The notification title is the exception: it is built at run time from the game's name
// instead of being written out per language.
void AddOther(LanguageTable& t) {
    // Punctuation follows the language and is part of the text: French has a space before the
    // mark, Spanish opens with an inverted one, Japanese and Chinese use the full-width form.
    t.Add("otherNewHighScore", L{"NEW HIGH SCORE!", "НОВЫЙ РЕКОРД!", "NOUVEAU RECORD !", "NEUER REKORD!",
                                 "¡NUEVO RÉCORD!", "NOVO RECORDE!", "رقم قياسي جديد!", "ハイスコア更新！",
                                 "최고 기록 갱신!", "新纪录！", "KỶ LỤC MỚI!"});
    t.Add("otherTapContinue", L{"Tap to continue", "Нажми, чтобы продолжить", "Touche pour continuer",
                                "Tippen zum Fortfahren", "Toca para continuar", "Toque para continuar", "انقر للمتابعة",
                                "タップして続ける", "탭하여 계속", "点击继续", "Chạm để tiếp tục"});
    // Kept apart from otherTapContinue as a whole sentence, since the verb and its ending differ
    // by language and can't be joined from pieces.
    t.Add("otherTapOpen", L{"Tap to open!", "Нажми, чтобы открыть!", "Touche pour ouvrir !", "Tippen zum Öffnen!",
                            "¡Toca para abrir!", "Toque para abrir!", "انقر للفتح!", "タップして開けよう！",
                            "탭하여 열기!", "点击打开！", "Chạm để mở!"});
    // The order of the five rows matters as much as the order inside them: coins, keys,
    // hoverboard, headstart, scorebooster. Nothing but its position identifies an item, so a new
    // item belongs at the same place here and in otherInfoItemBonus.
    t.AddNested("otherNameItemBonus",
                std::vector<L>{
                    L{"COIN PACKAGE", "НАБОР МОНЕТ", "PACK DE PIÈCES", "MÜNZPAKET", "PAQUETE DE MONEDAS",
                      "PACOTE DE MOEDAS", "حزمة عملات", "コインパック", "코인 패키지", "金币包", "GÓI XU"},
                    L{"KEY PACKAGE", "НАБОР КЛЮЧЕЙ", "PACK DE CLÉS", "SCHLÜSSELPAKET", "PAQUETE DE LLAVES",
                      "PACOTE DE CHAVES", "حزمة مفاتيح", "カギパック", "열쇠 패키지", "钥匙包", "GÓI CHÌA KHÓA"},
                    L{"HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "لوح طائر",
                      "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY"},
                    L{"HEADSTART", "РЫВОК", "DÉPART ÉCLAIR", "BLITZSTART", "ARRANQUE", "LARGADA", "بداية سريعة",
                      "ヘッドスタート", "헤드스타트", "冲刺起跑", "KHỞI ĐẦU NHANH"},
                    L{"SCOREBOOSTER", "УСИЛИТЕЛЬ ОЧКОВ", "BOOST DE SCORE", "PUNKTEBOOSTER", "POTENCIADOR",
                      "TURBO DE PONTOS", "معزز النقاط", "スコアブースター", "점수 부스터", "分数加成", "TĂNG ĐIỂM"},
                });
    // Runs parallel to otherNameItemBonus: index 1 pairs KEY PACKAGE with the text about reviving,
    // index 3 pairs HEADSTART with the one about the HOVERBIKE. The sentences mostly say "it" or
    // "them" without naming the item, so they make sense only beside the name of the same index.
    t.AddNested("otherInfoItemBonus",
                std::vector<L>{
                    L{"You can use it to shop for items and upgrades.", "Трать их на предметы и улучшения.",
                      "Utilise-les pour acheter des objets et des améliorations.",
                      "Damit kaufst du Gegenstände und Upgrades.", "Úsalas para comprar objetos y mejoras.",
                      "Use para comprar itens e melhorias.", "استخدمها لشراء العناصر والترقيات.",
                      "アイテムや強化の購入に使えます。", "아이템과 업그레이드를 구매할 때 사용하세요.",
                      "可用于购买道具和升级。", "Dùng để mua vật phẩm và nâng cấp."},
                    L{"Helps you revive when you crash.", "Помогает продолжить после столкновения.",
                      "T'aide à repartir après une chute.", "Hilft dir nach einem Crash weiter.",
                      "Te ayuda a revivir cuando chocas.", "Ajuda você a reviver quando bate.",
                      "تساعدك على العودة بعد الاصطدام.", "衝突したときの復活に役立ちます。",
                      "충돌했을 때 부활을 도와줍니다.", "撞车时帮助你复活。", "Giúp bạn hồi sinh khi va chạm."},
                    L{"Double-click to use when you are running.", "Коснись дважды во время бега.",
                      "Touche deux fois en courant pour l'utiliser.", "Tippe beim Laufen doppelt, um es zu nutzen.",
                      "Toca dos veces mientras corres para usarlo.", "Toque duas vezes enquanto corre para usar.",
                      "انقر مرتين أثناء الجري لاستخدامه.", "走行中にダブルタップで使用できます。",
                      "달리는 중 더블 탭하여 사용하세요.", "奔跑时双击即可使用。",
                      "Chạm hai lần khi đang chạy để sử dụng."},
                    L{"Lets you use HOVERBIKE at any time.", "Позволяет взять ХОВЕРБАЙК в любой момент.",
                      "Te permet d'utiliser le HOVERBIKE à tout moment.", "Damit nutzt du jederzeit das HOVERBIKE.",
                      "Te permite usar la HOVERBIKE en cualquier momento.",
                      "Permite usar a HOVERBIKE a qualquer momento.", "تتيح لك استخدام الدراجة الطائرة في أي وقت.",
                      "いつでもホバーバイクを使えます。", "언제든지 호버바이크를 사용할 수 있습니다.",
                      "随时都能使用悬浮摩托。", "Cho phép dùng XE BAY bất cứ lúc nào."},
                    L{"Boost your score on the go.", "Больше очков прямо в забеге.", "Booste ton score en pleine course.",
                      "Steigert deine Punkte unterwegs.", "Aumenta tu puntuación sobre la marcha.",
                      "Aumenta sua pontuação durante a corrida.", "يعزز نقاطك أثناء الجري.", "走りながらスコアをアップ。",
                      "달리면서 점수를 높여 줍니다.", "奔跑中提升你的分数。", "Tăng điểm ngay khi đang chạy."},
                });

    // The title is the same in all languages, so it is filled from the shared constant rather than
    // typed eleven times. A renamed game then needs no edit here.
    LanguageTable::Texts title;
    title.fill(std::string(AllLanguages::gameName));
    // The move lets the table take over the filled strings, so title must not be relied on after
    // this call.
    t.Add("notifiTitle", std::move(title));
    // Shown text for players who are away from the game, hence the call to come back in every row.
    t.Add("notifiContent",
          L{"You can be the best! Hurry back and put your skills at test!",
            "Ты можешь стать лучшим! Возвращайся скорее и покажи, на что способен!",
            "Tu peux être le meilleur ! Reviens vite mettre tes talents à l'épreuve !",
            "Du kannst der Beste sein! Komm schnell zurück und stell dein Können unter Beweis!",
            "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",
            "Você pode ser o melhor! Volte logo e teste suas habilidades!", "يمكنك أن تكون الأفضل! عد بسرعة واختبر مهاراتك!",
            "君ならトップになれる！早く戻って腕前を試そう！", "당신이 최고가 될 수 있어요! 어서 돌아와 실력을 시험해 보세요!",
            "你可以成为最强者！快回来挑战自己的实力吧！",
            "Bạn có thể là người giỏi nhất! Mau quay lại và thử thách kỹ năng của mình!"});
}

}  // namespace rl::language_tables
