-- Events of salesperson 150 (company 1, cost centre 10) and one of salesperson 151.
INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, DESEVE, CHKLEM, HORLEM) VALUES
  (1, 150, 1, 10, '2024-03-05', '14:30', 'Visita Bar Central', 'Levar tabela', 'S', '+1 hours'),
  (2, 150, 1, 10, '2024-02-28', '09:00', 'Reunião', 'Metas', 'N', ''),
  (3, 150, 1, 10, '2024-03-10', '08:15', 'Cobrança', NULL, 'S', '+30 minutes'),
  (7, 151, 1, 10, '2024-03-01', '11:00', 'Outro vendedor', NULL, 'N', '');
