// Replays answer histories through the reference scheduler, ts-fsrs's default `fsrs()`, for tst_pamet.
// Argument: the folder where ts-fsrs is installed. Standard input: [{odpovedi: [[ms, right], ...],
// dotazy: [ms, ...]}, ...]. Standard output: for each history the card after every answer and the
// retrievability at each of its query times.
'use strict';
const path = require('path');
const { fsrs, createEmptyCard, Rating } = require(path.join(process.argv[2], 'node_modules', 'ts-fsrs'));

// Fuzz is off by default; said here too, because a fuzzed interval could not be compared.
const planovac = fsrs({ enable_fuzz: false });

let vstup = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (kus) => { vstup += kus; });
process.stdin.on('end', () => {
  const vysledky = JSON.parse(vstup).map(({ odpovedi, dotazy }) => {
    let karta = createEmptyCard(new Date(odpovedi[0][0]));
    const stavy = odpovedi.map(([cas, spravne]) => {
      karta = planovac.next(karta, new Date(cas), spravne ? Rating.Good : Rating.Again).card;
      return [karta.state, karta.stability, karta.difficulty, karta.learning_steps, karta.reps, karta.lapses,
              karta.scheduled_days, karta.due.getTime()];
    });
    const vybavitelnost = dotazy.map((cas) => planovac.get_retrievability(karta, new Date(cas), false));
    return { stavy, vybavitelnost };
  });
  process.stdout.write(JSON.stringify(vysledky));
});
